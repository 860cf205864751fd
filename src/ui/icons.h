// Our own line icons, from resources/icons.
#pragma once

#include <QIcon>

#include "ui/look.h"

namespace phone::ui {

// `name` is the file's name without ".svg".
QIcon icon(const QString& name, QColor color = accentColor);

}  // namespace phone::ui
