#include "hotel/deposit_window.h"

#include "hotel/deposits.h"
#include "reports/grid_parts.h"
#include "ui/layouts.h"

namespace phone::hotel {

using namespace ui;
using reports::moneyColumn;

DepositWindow::DepositWindow(QWidget* parent, Site& site)
    : Dialog{parent, "Frmhotelyj", "电话押金处理"},
      site_{site},
      payingRoom_{comboBox("DataCombofjh", {}, "输入分机号或从下拉菜单选择分机号")},
      amount_{amountBox("Text1", "输入押金或补缴押金金额")},
      grid_{new DataGrid{"Datahotelyj",
                         {{"fjh", "分机号", 800, Qt::AlignLeft},
                          {"xm", "姓名", 1000},
                          moneyColumn("hotel_yj", "押金", 800),
                          moneyColumn("zhf", "发生话费", 800),
                          moneyColumn("hotel_qf", "欠费报警", 900),
                          {"hotel_rzrq", "入住日期", 900, Qt::AlignLeft},
                          {"hotel_rzsj", "入住时间", 800}}}} {
    QComboBox* askedRoom = comboBox("DataComfjhcheck", {}, "输入分机号或从下拉菜单选择查询分机号");
    const QStringList extensions = allExtensions(site.db);
    for (QComboBox* list : {payingRoom_, askedRoom}) {
        list->addItems(extensions);
        list->setCurrentIndex(-1);
        list->setMinimumWidth(140);
    }
    amount_->setText("0.00");
    grid_->showRows(site.db, depositRows({}));

    QPushButton* pay = button({"SSCommand1", "确定", "开始添加押金", "save"}, [this] { take(); });
    QPushButton* ask = button({"SSCommand2", "确定", "开始查询", "search"},
                              [this, askedRoom] { showRooms(askedRoom->currentText()); });
    connect(amount_, &QLineEdit::returnPressed, pay, &QPushButton::click);
    connect(askedRoom->lineEdit(), &QLineEdit::returnPressed, ask, &QPushButton::click);

    setContent(
        column({heading("电话押金处理", "Label1"),
                group("押金交费处理", row({grow(form({{"分机号:", payingRoom_}, {"押金金额:", amount_}}, 2)), pay})),
                row({label("查询分机押金:"), askedRoom, ask,
                     button({"SSCommand3", "复原", "刷新数据", "refresh"}, [this] { showRooms({}); }), stretch}),
                grow(grid_), row({stretch, button({"FlatBttn3", "关闭  ", "退出", "close"}, [this] { reject(); })})}),
        {680, 600});
}

void DepositWindow::take() {
    bool listed = false;
    if (!attempt(this, [&] { listed = takeDeposit(site_, payingRoom_->currentText(), amount_->text()); })) return;
    listed ? showRooms(shownRoom_) : showError(this, "查无此分机！");
    showText(payingRoom_, {});
    amount_->setText("0");
    payingRoom_->setFocus();
}

void DepositWindow::showRooms(const std::optional<QString>& only) {
    shownRoom_ = only;
    attempt(this, [this] { grid_->showRows(site_.db, depositRows(shownRoom_)); });
    grid_->setCaption("hotel_qf", "押金余额");
}

}  // namespace phone::hotel
