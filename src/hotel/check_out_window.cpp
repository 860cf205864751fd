#include "hotel/check_out_window.h"

#include "hotel/bill_printing.h"
#include "hotel/deposits.h"
#include "reports/grid_parts.h"
#include "ui/layouts.h"

namespace phone::hotel {
namespace {

using namespace ui;

const struct {
    const char* name;
    const char* caption;
    const char* tip;
    Money RoomCharges::*amount;
} chargeParts[] = {
    {"Textbdhf", "市话费:", "含市内、郊区、手机等", &RoomCharges::bdhf},
    {"Textgnct", "国内长途:", "普通NDD", &RoomCharges::gnct},
    {"Textgjct", "国际长途:", "普通IDD", &RoomCharges::gjct},
    {"Textip", "IP电话:", "IP电话含IP长途及IP市话", &RoomCharges::ip},
    {"Textyzf", "月租金:", "月固定租金", &RoomCharges::yzf},
    {"Textfwf", "其中服务费:", "话费服务费", &RoomCharges::fwf},
};

}  // namespace

CheckOutWindow::CheckOutWindow(QWidget* parent, Site& site)
    : Dialog{parent, "frmhotel", "酒店电话管理"},
      site_{site},
      room_{comboBox("DataComfjh", allExtensions(site.db), "输入或下拉菜单选择分机号")},
      notFound_{label({}, "Label10")},
      total_{valueBox("Textzhf", Qt::AlignRight, "总话费累计")},
      rent_{amountBox("Textfz", "输入客人房租")},
      other_{amountBox("Textqtsf", "输入客人其他消费金额")},
      settle_{button({"FlatBttn4", "  结 帐    ", "开始结帐", "save"}, [this] { settle(); })},
      calls_{new DataGrid{"Datahotelmx", reports::callColumns()}} {
    room_->setCurrentIndex(-1);
    room_->setMinimumWidth(140);
    notFound_->setProperty("alarm", true);
    total_->setProperty("role", "total");
    // A look-up empties the rent, so Enter must mean a look-up only in the extension's box.
    QPushButton* look = button({"SSCommand1", "确定", "确认输入/选择分机", "search"}, [this] { lookUp(); });
    connect(room_->lineEdit(), &QLineEdit::returnPressed, look, &QPushButton::click);

    setContent(column({row({heading("分机结帐单", "Label1"), stretch, notFound_, label("分机号码:"), room_, look}),
                       row({grow(group({}, makeAmountBoxes())), makeBillButtons()}), grow(calls_),
                       row({calls_->navigator("Adodc2"), stretch, settle_,
                            button({"FlatBttnclose", "关闭  ", {}, "close"}, [this] { reject(); })})}),
               {980, 680});
    settle_->hide();
    showCharges({});
    room_->setFocus();
}

QLayout* CheckOutWindow::makeAmountBoxes() {
    std::vector<Labelled> fields;
    for (const auto& part : chargeParts) {
        parts_.emplace_back(valueBox(part.name, Qt::AlignRight, part.tip), part.amount);
        fields.push_back({part.caption, parts_.back().first, part.tip});
    }
    fields.insert(
        fields.end(),
        {{"总话费", total_, "总话费累计"}, {"房租:", rent_, "客人房租"}, {"其他收费:", other_, "客人其他消费"}});
    return form(fields, 3);
}

QWidget* CheckOutWindow::makeBillButtons() {
    QGroupBox* box =
        group("开始结帐前请打印结帐单",
              column({button({"FlatBttn1", "合计总数    ", {}, "bill"}, [this] { print({}); }),
                      button({"FlatBttn2", "明细清单    ", {}, "list"}, [this] { print(Calls::All); }),
                      button({"FlatBttnct", "长途清单    ", {}, "web"}, [this] { print(Calls::LongDistance); })}));
    box->setMinimumWidth(190);
    return named("SSFrame3", box);
}

void CheckOutWindow::lookUp() {
    const QString fjh = room_->currentText();
    std::optional<RoomCharges> charges;
    const bool read = attempt(this, [&] {
        const auto found = roomCharges(site_.db, fjh);
        calls_->showRows(site_.db, unsettledCalls(fjh));
        charges = found;
    });
    if (!read) calls_->clearRows();
    hotelFjh_ = charges ? fjh : QString{};
    notFound_->setText(read && !charges ? "查无此分机..." : "");
    settle_->setVisible(charges.has_value());
    showCharges(charges);
}

void CheckOutWindow::settle() {
    const QString fjh = room_->currentText();
    if (!confirm(this, "你确定分机:" + fjh + "结帐吗?")) return;
    if (fjh.isEmpty()) return showBox(this, QMessageBox::NoIcon, "无记录", "没有输入分机号！");
    if (!attempt(this, [&] { checkOut(site_, fjh, deskCharges()); })) return;

    calls_->clearRows();
    showText(room_, {});
    showCharges({});
    emit site_.callLogChanged();
    showSuccess(this, "分机:" + fjh + "结帐成功！");
}

void CheckOutWindow::print(std::optional<Calls> listed) {
    attempt(this, [&] {
        const Bill bill{site_, hotelFjh_, deskCharges(), listed};
        if (!bill.isEmpty()) return printBill(this, site_, bill);
        const QString nothing = "没有可打印的记录！";
        listed == Calls::LongDistance ? showError(this, nothing)
                                      : showBox(this, QMessageBox::NoIcon, "无记录", nothing);
    });
}

void CheckOutWindow::showCharges(const std::optional<RoomCharges>& charges) {
    total_->setText(charges ? "￥" + charges->callTotal().groupedText() : "0");
    for (const auto& [box, amount] : parts_) box->setText(charges ? ((*charges).*amount).groupedText() : "0");
    rent_->setText("0");
    other_->setText("0");
}

DeskCharges CheckOutWindow::deskCharges() const {
    return DeskCharges::parse(rent_->text(), other_->text());
}

}  // namespace phone::hotel
