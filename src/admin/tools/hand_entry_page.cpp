#include "admin/tools/hand_entry_page.h"

#include "admin/tools/hand_entry.h"
#include "ui/controls.h"
#include "ui/layouts.h"
#include "ui/messages.h"

namespace phone::admin {

using namespace ui;

QWidget* handEntryPage(Site& site) {
    const QDateTime now = site.clock.now();
    QLineEdit* extension = textBox("txtext", 8);
    QDateEdit* startDate = datePicker("dtdatetime_0", now.date());
    QTimeEdit* startTime = timePicker("dtdatetime_1", now.time());
    QDateEdit* endDate = datePicker("dtdatetime_2", now.date());
    QTimeEdit* endTime = timePicker("dtdatetime_3", now.time());
    QLineEdit* number = textBox("txtPhone", 24);

    QPushButton* enter = button({"cmdInput", "输  入", "输入话单", "add", true}, [=, &site] {
        const HandEntry entry{textOf(extension), wallTime(startDate->date(), startTime->time()),
                              wallTime(endDate->date(), endTime->time()), textOf(number)};
        if (!attempt(extension, [&] { enterCall(site, entry); })) return;
        emit site.callLogChanged();
        showSuccess(extension, "记录完毕！");
    });
    QLayout* boxes = form({{"分 机 号", extension},
                           {"起始日期", startDate},
                           {"起始时间", startTime},
                           {"结束日期", endDate},
                           {"结束时间", endTime},
                           {"被叫号码", number}});
    QWidget* card = group("手工输入话单", column({boxes, row({stretch, enter})}));
    return page(column({stretch, row({stretch, grow(card, 4), stretch}), stretch}));
}

}  // namespace phone::admin
