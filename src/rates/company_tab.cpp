#include "rates/rules/companies.h"
#include "rates/tabs.h"

namespace phone::rates {

ui::RecordEditor* companyTab(Site& site) {
    auto* tab = new ui::RecordEditor{
        site.db,
        {.grid = new ui::DataGrid{"grddxgsb", {{"id", "编号"}, {"name", "名称"}}},
         .rows = companyRows,
         .fields = {{"id", "编号", ui::label({}, "Label14")}, {"name", "名称", ui::textBox("txtdxname")}},
         .fieldsPerLine = 1}};
    tab->addUpdate(
        {"cmddxUpdate", "更  新", "修改确认", "save"},
        [&site](qint64 key, const Input& input) { renameCompany(site, key, input); }, "修改成功！");
    return tab;
}

}  // namespace phone::rates
