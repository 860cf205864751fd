#include "rates/company_selector.h"
#include "rates/rules/special_numbers.h"
#include "rates/tabs.h"

namespace phone::rates {

ui::RecordEditor* specialNumberTab(Site& site) {
    Database& db = site.db;
    QComboBox* company = ui::pickList("cbotsgs");
    auto* tab = new ui::RecordEditor{
        db,
        {.grid =
             new ui::DataGrid{"grdtshmb", {{"hm", "号码", 1500}, {"Rate", "第二费率", 1200}, {"id", "公司代号", 1200}}},
         .navigator = "datatshmb",
         .rows =
             [&db, company] {
                 fillWithCompanies(company, db);
                 return specialNumberRows();
             },
         .fields = {trimmedField("hm", "号码", ui::textBox("txttshm")),
                    trimmedField("Rate", "第二费率", ui::comboBox("cbotsrate", {"否", "是"})),
                    {"id", "公司代号", company}}}};
    tab->addInsert({"cmdhmAdd", "增 加", "增加", "add"}, [&db](const Input& input) { addSpecialNumber(db, input); },
                   {});
    tab->addDelete({"cmdhmdel", "删 除", "删除", "delete"}, deleteQuestion,
                   [&db](qint64 key) { deleteSpecialNumber(db, key); });
    return tab;
}

}  // namespace phone::rates
