// The page "帮助": what this program is, the way to its manual, and the supplier's two web pages.
#pragma once

#include <QWidget>

#include "platform/settings.h"

namespace phone::admin {

QWidget* helpPage(const Settings& settings);

}  // namespace phone::admin
