#include "mainwin/status_bar.h"

#include <QStyle>

#include "ui/controls.h"

namespace phone {

StatusBar::StatusBar(Site& site, Activity& activity)
    : message_{ui::label({}, "stBar_1")}, operator_{ui::label({}, "stBar_3")} {
    setObjectName("stBar");
    setSizeGripEnabled(false);
    QLabel* state = ui::label("等待中", "stBar_2");
    state->setMinimumWidth(96);
    // A long record must not widen the window.
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addPermanentWidget(message_, 1);
    addPermanentWidget(state);
    addPermanentWidget(operator_);
    showOperator("未知");

    connect(&activity, &Activity::processing, state,
            [state](bool busy) { state->setText(busy ? "处理中..." : "等待中"); });
    connect(&site, &Site::notice, this, [this](const QString& text) { say(failure_ = text); });
    // A failure stays until the next record comes in: routine work that clears the panel would wipe it out unread.
    connect(&activity, &Activity::message, this,
            [this](const QString& text) { say(text.isEmpty() ? failure_ : text); });
    connect(&activity, &Activity::recordCut, this, [this](const QString& text) {
        failure_.clear();
        say(text);
    });
}

void StatusBar::showOperator(const QString& gh) {
    operator_->setText("操作员：" + gh);
}

void StatusBar::say(const QString& text) {
    QString line = text;
    for (QChar& c : line) c = c < u' ' ? u' ' : c;
    message_->setText(line);

    const bool alarm = !text.isEmpty() && text == failure_;
    message_->setToolTip(alarm ? text.toHtmlEscaped() : QString{});
    if (message_->property("alarm").toBool() == alarm) return;
    message_->setProperty("alarm", alarm);
    style()->polish(message_);
}

}  // namespace phone
