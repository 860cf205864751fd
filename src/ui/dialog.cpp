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

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    const QRect desk = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
    const QMargins titleBar{0, windowFrame.height() / 2, 0, 0};
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), desk - titleBar));
}

}  // namespace phone::ui
