#include "hotel/accounts_window.h"

#include "hotel/check_out.h"
#include "hotel/printed_layouts.h"
#include "reports/data_environment.h"
#include "reports/grid_parts.h"
#include "reports/preview.h"
#include "ui/controls.h"
#include "ui/layouts.h"

namespace phone::hotel {

using namespace ui;
using reports::moneyColumn;
using reports::DataEnvironment1::Cmdfjjsbtemp;

namespace {

QString periodText(const QDateTime& from, const QDateTime& to) {
    return "【自" + dateTimeText(from).replace(' ', '/') + "至" + dateTimeText(to).replace(' ', '/') + "】";
}

}  // namespace

AccountsWindow::AccountsWindow(QWidget* parent, Site& site)
    : Dialog{parent, "frmhotelzw", "分机结帐帐务"},
      site_{site},
      grid_{new DataGrid{"Datahotelzw", reports::aroundClasses({{"jsrq", "开始日期", 1100, Qt::AlignLeft},
                                                                {"jssj", "开始时间", 900},
                                                                {"fjh", "分机", 800},
                                                                {"xm", "分机姓名", 900},
                                                                moneyColumn("zhf", "总话费", 900)},
                                                               "shf", 800,
                                                               {moneyColumn("yzf", "月租费", 700),
                                                                moneyColumn("hotel_fz", "房租", 800),
                                                                moneyColumn("hotel_qtsf", "其他收费", 800),
                                                                {"gh", "结算工号", 600}})}} {
    const QDateTime now = site.clock.now();
    const QTime midnight{0, 0};
    QDateEdit* startDate = datePicker("DTPicker1", now.date());
    QDateEdit* endDate = datePicker("DTPicker2", now.date());
    QTimeEdit* startTime = timePicker("DTPicker3", midnight);
    QTimeEdit* endTime = timePicker("DTPicker4", now.time());
    // The whole day, so that no check-out goes missing after the clock has been set back.
    list(wallTime(now.date(), midnight), wallTime(now.date(), QTime{23, 59, 59}));
    periodText_ = periodText(wallTime(now.date(), midnight), now);

    const auto query = [=, this] {
        attempt(this, [&] {
            list(wallTime(startDate->date(), startTime->time()), wallTime(endDate->date(), endTime->time()));
        });
    };
    const auto print = [this] {
        reports::showPreview(this, site_, DRfjjsb(), Cmdfjjsbtemp, {{"Label2", periodText_}});
    };
    // The dates above each other and the times beside them, so that each end of the period reads as one line.
    setContent(column({heading("分机结帐查询", "Label1"), grow(grid_),
                       row({group({}, row({form({{"开始日期:", startDate}, {"结束日期:", endDate}}),
                                           form({{"开始时间:", startTime}, {"结束时间:", endTime}})})),
                            stretch, button({"FlatBttn1", "确定  ", "开始查询", "search", true}, query),
                            button({"FlatBttn4", "打印  ", "开始打印", "print"}, print),
                            button({"FlatBttn2", "关闭  ", "退出", "close"}, [this] { reject(); })})}),
               {980, 600});
}

void AccountsWindow::list(const QDateTime& from, const QDateTime& to) {
    fillAccounts(site_.db, from, to);
    periodText_ = periodText(from, to);
    grid_->showRows(site_.db, Cmdfjjsbtemp);
}

}  // namespace phone::hotel
