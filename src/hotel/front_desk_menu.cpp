#include "hotel/front_desk_menu.h"

#include "hotel/accounts_window.h"
#include "hotel/check_out_window.h"
#include "hotel/deposit_window.h"
#include "hotel/deposits.h"
#include "hotel/printed_layouts.h"
#include "reports/data_environment.h"
#include "reports/preview.h"
#include "ui/icons.h"
#include "ui/layouts.h"

namespace phone::hotel {

using namespace ui;

FrontDeskMenu::FrontDeskMenu(QWidget* parent, Site& site) : Dialog{parent, "Frmhotelmain", "分机结帐"} {
    const auto tile = [](const Button& description, std::function<void()> open) {
        QPushButton* large = button(description, std::move(open));
        large->setProperty("role", "tile");
        large->setIconSize({30, 30});
        // Enter presses the one that has the focus.
        large->setAutoDefault(true);
        return grow(large);
    };
    const auto showAlarm = [this, &site] {
        if (!attempt(this, [&] { fillDepositAlarm(site); })) return;
        reports::showPreview(this, site, DRhotelfjbj(), reports::DataEnvironment1::Cmdhotelfjbj);
    };
    QLabel* picture = label({}, "Picture1");
    picture->setPixmap(icon("front-desk").pixmap(QSize{440, 140}, devicePixelRatioF()));

    setContent(column({
        heading("酒店管理业务", "Label1"),
        table({{tile({"FlatBttn1", "退房结帐    ", "退房结帐", "bill"},
                     [this, &site] { openModal<CheckOutWindow>(this, site); }),
                tile({"FlatBttn2", "查询帐务    ", "查询分机结帐记录", "report"},
                     [this, &site] { openModal<AccountsWindow>(this, site); })},
               {tile({"FlatBhoteldhaj", "电话押金    ", "押金管理", "deposit"},
                     [this, &site] { openModal<DepositWindow>(this, site); }),
                tile({"FlatByjbj", "押金报警    ", "查询超过押金的分机", "alarm"}, showAlarm)}}),
        picture,
        row({stretch, button({"FlatBttn3", "关闭  ", "退出", "close"}, [this] { reject(); })}),
    }));
}

}  // namespace phone::hotel
