#include "ui/dialog.h"

#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "ui/layouts.h"
#include "ui/look.h"

namespace phone::ui {

Dialog::Dialog(QWidget* parent, const QString& name, const QString& caption)
    : QDialog{parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint} {
    setObjectName(name);
    setWindowTitle(caption);
}

void Dialog::setContent(QLayout* content, QSize size) {
    content->setContentsMargins(margin, margin, margin, margin);
    setLayout(content);
    setTabOrderByLayout(this);
    if (size.isValid()) {
        resize(size.boundedTo(screen()->availableSize() - windowFrame));
    } else {
        content->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void Dialog::setShrinkingContent(QLayout* content) {
    setContent(content, {});
    content->setSizeConstraint(QLayout::SetDefaultConstraint);
    asLargeAsContent_ = true;
}

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    const QRect desk = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
    if (asLargeAsContent_) {
        const QSize room = desk.size() - windowFrame;
        QSize wanted = sizeHint().boundedTo(room);
        wanted.setHeight(std::min(std::max(wanted.height(), heightForWidth(wanted.width())), room.height()));
        // It keeps that size, as a window does that is as large as its content.
        setFixedSize(wanted);
    }
    const QMargins titleBar{0, windowFrame.height() / 2, 0, 0};
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), desk - titleBar));
}

}  // namespace phone::ui
