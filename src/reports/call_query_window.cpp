#include "reports/call_query_window.h"

#include "reports/data_environment.h"
#include "reports/printed_layouts.h"
#include "ui/controls.h"
#include "ui/reflowing.h"

namespace phone::reports {
namespace {

using namespace ui;

// Each of these is shown in the window, and handed to the printout as the same text.
struct ConditionLine {
    QString ConditionTexts::*text;
    const char* label;
    const char* printedAs;
};

constexpr ConditionLine conditionLines[]{
    {&ConditionTexts::qryBaseCond, "Label8", "Label33"},
    {&ConditionTexts::qryExtraCond, "Label9", "Label34"},
    {&ConditionTexts::qryTypeCond, "Label10", "Label35"},
};

struct TotalBox {
    Money CallTotals::*sum;
    const char* caption;
    const char* box;
    const char* printedAs;
};

constexpr TotalBox totalBoxes[]{
    {&CallTotals::sumZhf, "总计:", "Txtfrmzh_sum", "Label19"},
    {&CallTotals::sumLoca, "市话:", "Txtfrmzh_sumloca", "Label21"},
    {&CallTotals::sumNdd, "国内长途:", "Txtfrmzh_sumndd", "Label24"},
    {&CallTotals::sumIdd, "国际长途:", "Txtfrmzh_sumidd", "Label25"},
    {&CallTotals::sumIp, "IP:", "Txtfrmzh_sumip", "Label28"},
    {&CallTotals::sumFwf, "其中服务费:", "Txtfrmzh_sumfwf", "Label29"},
};

}  // namespace

CallQueryWindow::CallQueryWindow(QWidget* parent, Site& site, const ConditionTexts& conditions,
                                 const CallTotals& totals)
    : ReportWindow{parent,
                   site,
                   {.name = "frmzh",
                    .caption = "流水话单查询表",
                    .title = "流 水 话 单 查 询 表",
                    .grid = "Datalshdb",
                    .columns = callColumns({{"jsrq", "结算日期", 950}, {"jssj", "结算时间", 800}, {"gh", "工号", 400}}),
                    .command = DataEnvironment1::Cmdlshdbtemp,
                    .layout = DRlshdb(),
                    .size = {1200, 700}}} {
    Report::Captions captions;
    std::vector<Item> lines;
    std::vector<std::vector<Item>> boxes;
    for (const ConditionLine& line : conditionLines) {
        captions[line.printedAs] = conditions.*line.text;
        lines.emplace_back(named(line.label, note(conditions.*line.text), "查询条件"));
    }
    for (const TotalBox& total : totalBoxes) {
        QLineEdit* box = valueBox(total.box);
        box->setText((totals.*total.sum).groupedText());
        captions[total.printedAs] = box->text();
        // A year's total needs more of the line than its service fees do, or it would lose its leading digits.
        constexpr int marginDigits = 3;
        boxes.push_back({label(total.caption), grow(box, static_cast<int>(box->text().size()) + marginDigits)});
    }
    QLayout* conditionBlock = column(lines);
    conditionBlock->setSpacing(0);
    arrange({.aboveGrid = conditionBlock, .belowGrid = named("SSFrame1", group("统计结果", wrappingRow(boxes)))});
    showRows(captions);
}

}  // namespace phone::reports
