#include "ui/dialog.h"

#include <QScreen>

#include "ui/layouts.h"
#include "ui/look.h"

namespace phone::ui {

Dialog::Dialog(QWidget* parent, const QString& name, const QString& caption) : QDialog{parent} {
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

}  // namespace phone::ui
