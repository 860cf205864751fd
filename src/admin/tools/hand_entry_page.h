// The page "输入记录": typing in one call.
#pragma once

#include <QWidget>

#include "core/site.h"

namespace phone::admin {

QWidget* handEntryPage(Site& site);

}  // namespace phone::admin
