#include "reports/daily_window.h"

#include "reports/data_environment.h"
#include "reports/printed_layouts.h"
#include "ui/controls.h"

namespace phone::reports {

DailyWindow::DailyWindow(QWidget* parent, Site& site)
    : ReportWindow{parent,
                   site,
                   {.name = "frmxtrbb",
                    .caption = "统计日报表",
                    .title = "统 计 日 报 表",
                    .grid = "Datatjrbb",
                    .columns = aroundClasses({{"rq", "日期", 1200, Qt::AlignLeft}, moneyColumn("zhf", "总话费", 1000)},
                                             "bdhf", 1000),
                    .command = DataEnvironment1::Cmdtjrbbtemp,
                    .layout = DRtjrbb(),
                    .size = {820, 620},
                    .printButton = "SSCommand3",
                    .closeTip = "退出"}} {
    QDateEdit* start = ui::datePicker("DTPicker1", site.clock.today().addDays(-30));
    QDateEdit* end = ui::datePicker("DTPicker2", site.clock.today());
    arrange({.controls = withFilterButtons(
                 {ui::label("开始日期:"), start, ui::label("结束日期:"), end},
                 [=, this] {
                     showDays(DayRange{start->date(), end->date()});
                 },
                 [this] { showDays({}); })});
    showDays({});
}

void DailyWindow::showDays(const std::optional<DayRange>& range) {
    fillDays(site_.db, range);
    showRows({{"Label9",
               range ? "【开始日期;" + dateText(range->tjrStartDate) + "结束日期:" + dateText(range->tjrEndDate) + "】"
                     : "【全部日期记录】"}});
}

}  // namespace phone::reports
