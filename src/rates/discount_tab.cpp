#include "platform/text.h"
#include "rates/company_selector.h"
#include "rates/rules/discounts.h"
#include "rates/tabs.h"
#include "ui/layouts.h"

namespace phone::rates {
namespace {

using Field = ui::RecordEditor::Field;

std::vector<ui::Column> gridColumns(const DiscountTable& table) {
    std::vector<ui::Column> columns{{"zjxq", "折价星期"}, {"zjrq", "折价日期", 1000}};
    for (int n = 1; n <= mostBands; ++n) {
        const BandColumns band{n};
        const QString number = QString::number(n);
        columns.insert(columns.end(), {{band.start, "起始段" + number, 800},
                                       {band.end, "结束段" + number, 800},
                                       {band.factor, "折价率" + number, 800}});
    }
    columns.push_back({"zjds", "折价段数"});
    if (table.hasCategory) columns.push_back({"nb", "折价类别"});
    columns.push_back({"id", "公司代号"});
    return columns;
}

QComboBox* unchosen(QComboBox* list) {
    list->setCurrentIndex(-1);
    return list;
}

// Which day a row is for, and how many bands it has.
std::vector<Field> dayFields(const Clock& clock, Distance distance, QDateEdit* date) {
    const QStringList days{onADate, "1 星期一", "2 星期二", "3 星期三", "4 星期四", "5 星期五", "6 星期六", "7 星期日"};
    std::vector<Field> fields{
        {.column = "zjxq",
         .caption = "折价时间",
         .box = unchosen(ui::pickList(ui::member("cbozjbsj", distance), days)),
         .shown = [](const Record& row) { return isWeekdayRow(row) ? trim(row["zjxq"].text()) : onADate; }},
        {.column = "zjrq",
         .caption = "折价日期",
         .box = date,
         .shown =
             [&clock](const Record& row) {
                 const QDate stored = row["zjrq"].date();
                 return dateText(isWeekdayRow(row) || !stored.isValid() ? clock.today() : stored);
             }},
        {"zjds", "折价段数", unchosen(ui::pickList(ui::member("cbozjds", distance), {"1", "2", "3", "4"}))}};
    if (distance == International) fields.push_back({"nb", "折价类别", ui::pickList("cbozjbnb", {"0", "1"})});
    return fields;
}

std::vector<Field> bandFields(Distance distance) {
    std::vector<Field> fields;
    for (int n = 1; n <= mostBands; ++n) {
        const BandColumns band{n};
        const QString number = QString::number(n);
        const auto own = [&](const QString& name) { return ui::member(name + number, distance); };
        fields.push_back({band.start, "起始时间" + number, ui::timePicker(own("dtzjbqssj"), {0, 0})});
        fields.push_back({band.end, "结束时间" + number, ui::timePicker(own("dtzjbjssj"), {0, 0})});
        fields.push_back({band.factor, "折价率" + number, ui::textBox(own("txtzjbzj")), {}, [band](const Record& row) {
                              const auto factor = toFactor(row[band.factor].text());
                              return factor ? factor->plainText() : QString{};
                          }});
    }
    return fields;
}

QLayout* formOf(const std::vector<Field>& fields, int perLine) {
    std::vector<ui::Labelled> labelled;
    labelled.reserve(fields.size());
    for (const Field& field : fields) labelled.push_back({field.caption, field.box});
    return ui::form(labelled, perLine);
}

}  // namespace

ui::RecordEditor* discountTab(Site& site, Distance distance) {
    const auto own = [distance](const QString& name) { return ui::member(name, distance); };
    const DiscountTable& table = distance == International ? internationalDiscounts : domesticDiscounts;
    auto* selector = new CompanySelector{ui::pickList(own("cbozjbcompany"))};
    QDateEdit* date = ui::datePicker(own("dtzjbrq"), site.clock.today());

    std::vector<Field> fields = dayFields(site.clock, distance, date);
    fields.insert(fields.begin(), {"id", "公司代号", selector->list()});
    const std::vector<Field> bands = bandFields(distance);
    QLayout* form = ui::row(
        {ui::grow(formOf(fields, 1), 5), ui::stretch, ui::grow(ui::column({formOf(bands, 3), ui::stretch}), 14)});
    fields.insert(fields.end(), bands.begin(), bands.end());

    auto* tab = new ui::RecordEditor{
        site.db,
        {.grid = new ui::DataGrid{distance == International ? "grdzjgjb" : "grdzjgnb", gridColumns(table)},
         .rows =
             [&site, &table, selector] {
                 selector->refill(site.db);
                 return discountRows(table, selector->company());
             },
         .fields = fields,
         .form = form}};
    QObject::connect(selector, &CompanySelector::companyChanged, tab, &ui::RecordEditor::reload);

    tab->addInsert(
        {own("cmdzjbAdd"), "增加", "增加", "add"}, [&](const Input& input) { addDiscount(site, table, input); },
        "成功添加折扣！");
    tab->addUpdate(
        {own("cmdzjbUpdate"), "更新", "修改确认", "save"},
        [&](qint64 key, const Input& input) { updateDiscount(site, table, key, input); }, "成功更新折扣！");
    QPushButton* remove = tab->addDelete({own("cmdzjbDel"), "删除", "删除", "delete"}, deleteQuestion,
                                         [&](qint64 key) { deleteDiscount(site, table, key); });

    // A weekday row could never be added again.
    QObject::connect(tab, &ui::RecordEditor::rowShown, remove,
                     [remove](const Record& row) { remove->setEnabled(!isWeekdayRow(row)); });
    QObject::connect(&tab->grid(), &ui::DataGrid::currentRowChanged, tab, [&site, tab, remove, date] {
        if (tab->grid().rowCount() > 0) return;
        remove->setEnabled(false);
        date->setDate(site.clock.today());
    });
    return tab;
}

}  // namespace phone::rates
