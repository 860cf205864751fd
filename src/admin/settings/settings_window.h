// The window "系统设置", for operators of the high level.
#pragma once

#include "core/site.h"
#include "ui/dialog.h"

namespace phone::admin {

class SettingsWindow : public ui::Dialog {
public:
    SettingsWindow(QWidget* parent, Site& site);
};

}  // namespace phone::admin
