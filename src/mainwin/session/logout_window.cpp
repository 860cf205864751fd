#include "mainwin/session/logout_window.h"

#include "mainwin/session/session.h"
#include "ui/controls.h"
#include "ui/layouts.h"

namespace phone {

using namespace ui;

LogoutWindow::LogoutWindow(QWidget* parent, Site& site)
    : Dialog{parent, "frmLogout", "退出系统"}, site_{site}, password_{passwordBox("txtPassword", 8)} {
    password_->setMinimumWidth(190);
    setContent(column({
        group({}, form({{"用  户：", label(site.login.loginGh, "Label2")}, {"密  码：", password_}})),
        row({stretch,
             button({.name = "Command1", .caption = "确 定", .icon = "save", .primary = true}, [this] { tryExit(); }),
             button({.name = "Command2", .caption = "取 消", .icon = "close"}, [this] { reject(); })}),
    }));
}

void LogoutWindow::tryExit() {
    if (!isFilled(password_->text())) return;
    bool logoutOk = false;
    if (!attempt(this, [&] { logoutOk = confirmExit(site_, password_->text()); })) return;
    if (logoutOk) return accept();
    showError(this, "错误的密码，请重试！");
    password_->setFocus();
    password_->selectAll();
}

}  // namespace phone
