#include "mainwin/session/session.h"

#include <QScopedValueRollback>

#include "platform/text.h"

namespace phone {

void recordStartUp(Site& site) {
    Transaction change{site.db};
    // The calls that these registrations announced ended while nobody was listening.
    site.db.run("delete from nrtel");
    site.logEvent("系统启动");
    change.commit();
    site.recordDir();
}

PasswordCheck logIn(Site& site, const QString& gh, const QString& password) {
    const PasswordCheck check =
        isFilled(password) ? checkPassword(site.db, gh, password) : PasswordCheck::UnknownOperator;
    if (check != PasswordCheck::Accepted) return check;

    QScopedValueRollback login{
        site.login, Login{trim(gh), trim(site.db.value("select jb from ygxxb where gh = ?", trim(gh)).text())}};
    site.log("登入系统");
    login.commit();
    return check;
}

void lock(Site& site) {
    site.log("对系统加锁");
    site.login = {};
}

bool confirmExit(Site& site, const QString& password) {
    if (checkPassword(site.db, site.login.loginGh, password) != PasswordCheck::Accepted) return false;
    site.log("退出计费系统");
    return true;
}

void changePassword(Site& site, const Input& input) {
    checkInput(input, {{"gh", isFilled, "你必需输入工号！"},
                       {"old", isFilled, "你必需输入旧密码！"},
                       {"new", isFilled, "你必需输入新密码！"},
                       {"confirmed", isFilled, "你必需输入确认密码！"}});
    const PasswordCheck check = checkPassword(site.db, input["gh"], input["old"]);
    if (check == PasswordCheck::UnknownOperator) throw Refusal{"数据库中找不到所输工号！"};
    if (check == PasswordCheck::WrongPassword) throw Refusal{"所输密码错误！"};
    if (input["new"] != input["confirmed"]) throw Refusal{"所输的新密码与确认密码不等！"};
    site.db.run("update ygxxb set mm = ? where gh = ?", hashPassword(input["new"]), input["gh"]);
}

}  // namespace phone
