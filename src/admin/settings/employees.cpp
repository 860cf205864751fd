#include "admin/settings/employees.h"

#include "platform/text.h"

namespace phone::admin {
namespace {

const QString numberAndNameNeeded = "工号及姓名不能为空！";

void checkYgxxbInput(const Input& input) {
    checkInput(input, {{"gh", isFilled, numberAndNameNeeded},
                       {"xm", isFilled, numberAndNameNeeded},
                       {"gh", atMostBytes(4), "输入的工号太长，请重新输入！"},
                       {"xm", atMostBytes(8), "输入的姓名太长，请重新输入！"},
                       {"mm", atMostBytes(8), "输入的密码太长，请重新输入！"}});
}

void checkNumberIsFree(Database& db, const QString& gh) {
    if (employees.holds(db, gh)) throw Refusal{"工号已经存在，请重新输入！"};
}

QString nextNumber(Database& db, const RowQuery& shown) {
    const auto last = employees.lastNumber(db, shown);
    if (!last) throw Refusal{numberAndNameNeeded};
    if (last == "9999") throw Refusal{"工号已有最大值，请自行输入！"};
    const auto number = toInteger<qint16>(*last);
    // There is no counting on from "A001"; it stays, and is refused as taken.
    return number ? QString::number(*number + 1).rightJustified(4, '0') : *last;
}

Value storedPassword(Database& db, const QString& typed, std::optional<qint64> maskOf) {
    if (typed != passwordMask) return hashPassword(typed);
    const auto owner = db.first("select mm from ygxxb where rowid = ?", maskOf);
    if (!owner) throw Refusal{"请输入口令！"};
    return (*owner)["mm"];
}

Database::Columns columnsOf(Database& db, const Input& input, std::optional<qint64> maskOf) {
    return {
        {"gh", input["gh"]}, {"xm", input["xm"]}, {"mm", storedPassword(db, input["mm"], maskOf)}, {"jb", input["jb"]}};
}

}  // namespace

void addEmployee(Site& site, const Input& input, const RowQuery& shown, std::optional<qint64> maskOf) {
    Input employee = input;
    if (isFilled(input["gh"] + input["xm"] + input["mm"])) {
        checkYgxxbInput(input);
    } else {
        const QString gh = nextNumber(site.db, shown);
        employee.insert({{"gh", gh}, {"xm", gh}, {"mm", gh}});
    }
    Transaction change{site.db};
    checkNumberIsFree(site.db, employee["gh"]);
    site.db.insert("ygxxb", columnsOf(site.db, employee, maskOf));
    site.log("增加新员工");
    change.commit();
}

void updateEmployee(Site& site, qint64 key, const Input& input) {
    checkYgxxbInput(input);
    Transaction change{site.db};
    if (trim(site.db.row(employees.table, key)["gh"].text()) != input["gh"]) checkNumberIsFree(site.db, input["gh"]);
    site.db.update("ygxxb", key, columnsOf(site.db, input, key));
    site.log("修改员工记录");
    change.commit();
}

void deleteEmployee(Site& site, qint64 key) {
    Transaction change{site.db};
    site.db.remove(employees.table, key);
    site.log("删除员工记录");
    change.commit();
}

RowQuery searchEmployees(const Input& input) {
    for (const char* column : {"gh", "xm"}) {
        if (isFilled(input[column])) return employees.beginningWith(column, input[column]);
    }
    throw Refusal{"请输入工号或或者姓名！", "输入"};
}

}  // namespace phone::admin
