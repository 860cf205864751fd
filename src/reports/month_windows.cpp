#include "reports/month_windows.h"

#include "reports/printed_layouts.h"
#include "ui/controls.h"

namespace phone::reports {
namespace {

using namespace ui;

struct Total {
    const char* column;
    const char* caption;
    const char* boxSuffix;
};

constexpr Total totals[]{
    {"zhf", "总话费", "zhf"}, {"shf", "市话费", "shf"}, {"gnct", "国内长途", "ndd"},  {"gjct", "国际长途", "idd"},
    {"ip", "IP话费", "ip"},   {"yzf", "月租", "yzf"},   {"fwf", "其中服务费", "fwf"},
};

QWidget* totalsCard(const QString& boxPrefix) {
    std::vector<Item> captions{{}}, boxes{label("总计:")};
    for (const Total& total : totals) {
        QLabel* caption = label(total.caption);
        caption->setAlignment(Qt::AlignCenter);
        captions.push_back(grow(caption));
        boxes.emplace_back(valueBox(boxPrefix + total.boxSuffix));
    }
    return named("Frame1", group({}, table({captions, boxes})));
}

QLineEdit* shownChoice(const QString& name, const QString& text) {
    QLineEdit* box = valueBox(name, Qt::AlignLeft);
    box->setText(text);
    box->setMaximumWidth(120);
    return box;
}

const Column rent = moneyColumn("yzf", "月租费", 800);
const Column settledOn{"jsrq", "结算日期", 1000};

}  // namespace

MonthReport extensionMonthReport() {
    return {
        .window = {.name = "frmfjybb",
                   .caption = "分机月报表",
                   .title = "分机话费月报表",
                   .grid = "datafjybb",
                   .columns = aroundClasses(
                       {{"fjh", "分机号", 800, Qt::AlignLeft}, {"xm", "姓名", 900}, moneyColumn("zhf", "总话费", 800)},
                       "shf", 800, {rent, {"bmh", "部门号", 600}, {"bmmc", "部门名称", 900}, settledOn}),
                   .command = extensionMonths.command,
                   .layout = DRfjybb(),
                   .size = {940, 660}},
        .source = extensionMonths,
        .monthBox = "Txtfjybbyf",
        .choiceCaption = "分机号:",
        .choiceBox = "Textfjybbfjh",
        .totalBoxes = "Textfjybb"};
}

MonthReport departmentMonthReport() {
    return {.window = {.name = "frmbmybb",
                       .caption = "部门话费月报表",
                       .title = "部 门 话 费 月 报 表",
                       .grid = "Databmybb",
                       .columns = aroundClasses({{"bmh", "部门号", 800, Qt::AlignLeft},
                                                 {"bmmc", "部门名称", 1600},
                                                 moneyColumn("zhf", "总话费", 900)},
                                                "shf", 800, {rent, settledOn}),
                       .command = departmentMonths.command,
                       .layout = DRbmybb(),
                       .size = {900, 660}},
            .source = departmentMonths,
            .monthBox = "Textbmybb",
            .choiceCaption = "部门号:",
            .choiceBox = "Textbmybbbmh",
            .totalBoxes = "Textbmybb"};
}

MonthReport departmentExtensionsMonthReport() {
    return {.window = {.name = "frmbmfjybb",
                       .caption = "部门 / 分机月报表",
                       .title = "部 门 分 机 月 报 表",
                       .grid = "Databmfjybb",
                       .columns = aroundClasses({{"bmh", "部门号", 800, Qt::AlignLeft},
                                                 {"fjh", "分机号", 800, Qt::AlignLeft},
                                                 {"xm", "姓名", 900},
                                                 moneyColumn("zhf", "总话费", 900)},
                                                "shf", 800, {rent, {"bmmc", "部门名称", 1200}, settledOn}),
                       .command = extensionMonthsByDepartment.command,
                       .layout = DRbmfjybb(),
                       .size = {960, 660}},
            .source = extensionMonthsByDepartment,
            .monthBox = "Textbmybb",
            .choiceCaption = "部门号:",
            .choiceBox = "Textbmybbbmh"};
}

MonthWindow::MonthWindow(QWidget* parent, Site& site, const MonthReport& report, const QString& month,
                         const QString& only)
    : ReportWindow{parent, site, report.window} {
    const bool hasTotals = !report.totalBoxes.isEmpty();
    arrange({.aboveGrid = row({label("月份:"), shownChoice(report.monthBox, month), label(report.choiceCaption),
                               shownChoice(report.choiceBox, only.isEmpty() ? "全部" : only), stretch}),
             .belowGrid = hasTotals ? totalsCard(report.totalBoxes) : nullptr});

    fillMonth(site.db, report.source, month, only);
    showRows({{"Label19", "【月份;" + month + "】"}});
    if (!hasTotals) return;
    for (const Total& total : totals) {
        if (const auto sum = totalOf(site.db, report.source.command, total.column)) {
            findChild<QLineEdit*>(report.totalBoxes + total.boxSuffix)->setText(sum->groupedText());
        }
    }
}

}  // namespace phone::reports
