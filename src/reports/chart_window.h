// Frmchart: a bar for the total charge of each settled day.
#pragma once

#include "core/site.h"
#include "ui/dialog.h"

namespace phone::reports {

class ChartWindow : public ui::Dialog {
public:
    // Tells the operator the number of days first, in a box.
    ChartWindow(QWidget* parent, Site& site);
};

}  // namespace phone::reports
