#include "admin/settings/departments.h"

#include "platform/text.h"

namespace phone::admin {
namespace {

void checkBmxxbInput(const Input& input) {
    const QString bothNeeded = "部门号及部门名称不能为空！";
    checkInput(input, {{"bmh", isFilled, bothNeeded},
                       {"bmmc", isFilled, bothNeeded},
                       {"bmh", atMostBytes(10), "输入的部门号太长，请重新输入！"},
                       {"bmmc", atMostBytes(10), "输入的部门名称太长，请重新输入！"},
                       {"Desc", atMostBytes(100), "输入的部门说明太长，请重新输入！"}});
}

Database::Columns columnsOf(const Input& input) {
    return {{"bmh", input["bmh"]}, {"bmmc", input["bmmc"]}, {"Desc", input["Desc"]}};
}

}  // namespace

void addDepartment(Site& site, const Input& input) {
    checkBmxxbInput(input);
    Transaction change{site.db};
    if (departments.holds(site.db, input["bmh"])) throw Refusal{"部门号已经存在，请重新输入！"};
    site.db.insert("bmxxb", columnsOf(input));
    site.log("增加部门记录");
    change.commit();
}

void updateDepartment(Site& site, qint64 key, const Input& input) {
    checkBmxxbInput(input);
    Transaction change{site.db};
    const QString bmh = input["bmh"], oldBmh = trim(site.db.row(departments.table, key)["bmh"].text());
    if (bmh != oldBmh && departments.holds(site.db, bmh)) throw Refusal{"部门号已经存在，请重新输入!"};
    site.db.update("bmxxb", key, columnsOf(input));
    site.db.run("update fjxxb set bmh = ? where trim(bmh) = ?", bmh, oldBmh);
    for (const QString table : {"lshdb", "fjhfb"}) {
        // Rewriting a year of calls for a new description would keep the serial lines waiting for nothing.
        site.db.run("update " + table + " set bmh = ?1, bmmc = ?2 where trim(bmh) = ?3" +
                        " and (bmh is not ?1 or bmmc is not ?2)",
                    bmh, input["bmmc"], oldBmh);
    }
    site.log("修改部门记录");
    change.commit();
}

void deleteDepartment(Site& site, qint64 key) {
    Transaction change{site.db};
    if (site.db.exists("select 1 from fjxxb where bmh = ?", site.db.row(departments.table, key)["bmh"]))
        throw Refusal{"该部门下有分机存在!"};
    site.db.remove(departments.table, key);
    site.log("删除部门记录");
    change.commit();
}

QStringList departmentNumbers(Database& db) {
    return db.texts("select distinct bmh from bmxxb order by bmh");
}

}  // namespace phone::admin
