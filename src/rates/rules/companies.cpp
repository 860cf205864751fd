#include "rates/rules/companies.h"

#include "rates/rules/fields.h"

namespace phone::rates {

QStringList companyItems(Database& db) {
    return db.texts("select id || ' ' || coalesce(name, '') from dxgs order by id");
}

RowQuery companyRows() {
    return {.from = "dxgs", .order = "id"};
}

void renameCompany(Site& site, qint64 key, const Input& input) {
    checkInput(input, {{"name", isFilled, "名称输入有误！"}, {"name", atMostBytes(30), "名称输入有误！"}});
    Transaction change{site.db};
    site.db.run("update dxgs set name = ? where id = ?", input["name"], site.db.row("dxgs", key)["id"]);
    site.log("修改电信公司");
    change.commit();
}

}  // namespace phone::rates
