#include "rates/rate_tab.h"

namespace phone::rates {
namespace {

using Field = ui::RecordEditor::Field;

ui::Column rateColumn(const QString& field, const QString& caption) {
    return {field, caption, 600, Qt::AlignRight, "0.00 "};
}

Field textField(const QString& column, const QString& caption, const QString& name, const QString& tip = {}) {
    return {column, caption, ui::textBox(name, 0, tip), tip};
}

// Stands on its `usual` item at first and after the clear button.
Field listField(const QString& column, const QString& caption, QComboBox* list, int usual) {
    list->setCurrentIndex(usual);
    return {.column = column, .caption = caption, .box = list, .tip = list->toolTip(), .cleared = list->currentText()};
}

Field codeField(const QString& name) {
    return trimmedField("dm", "代    码", ui::textBox(name));
}

}  // namespace

struct RateTab::Look {
    QString grid;
    QString navigator;
    std::vector<ui::Column> columns;
    std::vector<Field> fields;
    QComboBox* company;
    ui::Button add, update, remove, clear, search, refresh;
    QString added;

    std::vector<Field> fieldsAndCompany() const {
        std::vector<Field> all = fields;
        all.push_back(
            {.column = "id", .caption = "公司代号", .box = company, .tip = company->toolTip(), .cleared = {}});
        return all;
    }
};

RateTab* RateTab::local(Site& site) {
    const QStringList callTypes{"1 市话", "2 有特殊计费", "3 需服务费"};
    const QStringList billingModes{"1 不计费，不存单", "2 不计费，存单", "3 计费，不存单", "4 计费，存单"};
    const Look look{
        .grid = "grdbdflb",
        .navigator = "databdflb",
        .columns = {{"dm", "代码", 800},
                    {"dqmc", "地区名称", 800},
                    {"dh", "类型代号", 450},
                    rateColumn("fl", "费率1"),
                    {"scms", "时长1", 600},
                    rateColumn("fl2", "费率2"),
                    {"scms2", "时长2", 600},
                    rateColumn("tsfl", "特殊费率"),
                    {"tssc", "特殊时长", 600},
                    {"jffl", "计话方式", 600},
                    {"id", "公司代号", 600}},
        .fields = {codeField("txtbddm"), textField("dqmc", "地区名称", "txtbddqmc"),
                   textField("fl", "费 率 1", "txtbdfl1", "首次计费单价(元)"),
                   textField("scms", "时 长 1", "txtbdsc1", "首次计费时间(秒)"),
                   textField("fl2", "费 率 2", "txtbdfl2", "首次后费率(单位:元)"),
                   textField("scms2", "时 长 2", "txtbdsc2", "首次后计费时长(单位：秒)"),
                   textField("tsfl", "特殊费率", "txtbdtsfl", "特殊计费费率（单位：元）"),
                   textField("tssc", "特殊时长", "txtbdtssc", "特殊计费时长(单位：)"),
                   listField("dh", "类    型", ui::comboBox("cbobddh", callTypes), 0),
                   listField("jffl", "计费方式", ui::comboBox("cbobdjffs", billingModes, "该字头电话计费方式"), 3)},
        .company = ui::comboBox("cbobdcompany", {}, "电信公司"),
        .add = {"cmdbdAdd", "增加", "增加新费率", "add"},
        .update = {"cmdbdupdate", "更新", "修改确认", "save"},
        .remove = {"cmdbddel", "删除", "删除当前费率", "delete"},
        .clear = {"cmdbdclear", "清空", "清空输入栏数据，以便添加或输入查询数据", "clear"},
        .search = {"cmdbdSearch", "查询", "按代码或地区名称查询", "search"},
        .refresh = {"cmdbdfresh", "刷新", "刷新数据", "refresh"},
        .added = "成功添加本地费率！"};
    return new RateTab{site, localRates(), look};
}

RateTab* RateTab::longDistance(Site& site, Distance distance, std::function<void()> openBatchChange) {
    const auto own = [distance](const QString& name) { return ui::member(name, distance); };
    const bool abroad = distance == International;
    const RateTable& table = abroad ? internationalRates() : domesticRates();
    Look look{
        .grid = abroad ? "grdgjflb" : "grdgnflb",
        .navigator = abroad ? "datagjflb" : "datagnflb",
        .columns = {{"dm", "代码", 800},
                    {"dqmc", "地区名称", 800},
                    rateColumn("fl", "费率1"),
                    {"scms", "时长1", 600},
                    rateColumn("fl2", "费率2"),
                    {"scms2", "时长2", 600},
                    rateColumn("ipfl", "IP费率"),
                    {"ipsc", "IP时长", 600}},
        .fields = {codeField(own("txtctdm")), textField("dqmc", "地区名称", own("txtctdqmc")),
                   textField("fl", "费 率 1", own("txtctfl1")), textField("scms", "时 长 1", own("txtctsc1")),
                   textField("fl2", "费 率 2", own("txtctfl2")), textField("scms2", "时 长 2", own("txtctsc2")),
                   textField("ipfl", " IP费率", own("txtctipfl")), textField("ipsc", " IP时长", own("txtctipsc"))},
        .company = ui::comboBox(own("cboctcompany")),
        .add = {own("cmdctAdd"), "增加", "增加", "add"},
        .update = {own("cmdctUpdate"), "更新", "修改确认", "save"},
        .remove = {own("cmdctDel"), "删除", "删除", "delete"},
        .clear = {own("cmdctClear"), "清空", {}, "clear"},
        .search = {own("cmdctSearch"), "查询", "根据代码或地区名称查询", "search"},
        .refresh = {own("cmdctFresh"), "刷新", "刷新数据", "refresh"},
        .added = "成功添加费率！"};
    if (abroad) {
        look.columns.push_back({"nb", "折扣类别", 600});
        look.fields.push_back(
            listField("nb", "折扣类别", ui::pickList("cboflnb", {"0 普通", "1 特殊"}, "执行折价类别"), 0));
    }
    look.columns.push_back({"id", "公司代号"});

    auto* tab = new RateTab{site, table, look};
    tab->addButton({own("cmdctBatChang"), "批量修改", abroad ? "批量修改" : "批量修改费率", "edit"},
                   std::move(openBatchChange));
    return tab;
}

RateTab::RateTab(Site& site, const RateTable& table, const Look& look)
    : RecordEditor{site.db,
                   {.grid = new ui::DataGrid{look.grid, look.columns},
                    .navigator = look.navigator,
                    .rows =
                        [this, &site, &table] {
                            selector_->refill(site.db);
                            return rateRows(table, selector_->company(), search_);
                        },
                    .fields = look.fieldsAndCompany()}},
      selector_{new CompanySelector{look.company}} {
    connect(selector_, &CompanySelector::companyChanged, this, &RateTab::reload);
    addInsert(
        look.add, [&](const Input& input) { addRate(site, table, input); }, look.added);
    addUpdate(
        look.update, [&](qint64 key, const Input& input) { updateRate(site, table, key, input); }, "修改成功！");
    addDelete(look.remove, deleteQuestion, [&](qint64 key) { deleteRate(site, table, key); });
    addClear(look.clear);
    addFilter(look.search, [this](const Input& input) { search_ = searchFor(input); });
    addButton(look.refresh, [this] { refresh(); });
}

void RateTab::refresh() {
    search_.reset();
    reload();
}

}  // namespace phone::rates
