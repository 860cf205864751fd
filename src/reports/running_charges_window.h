// frmfjhfb: what each extension has run up since its last settlement.
#pragma once

#include "reports/report_window.h"

namespace phone::reports {

class RunningChargesWindow : public ReportWindow {
public:
    RunningChargesWindow(QWidget* parent, Site& site);

private:
    void showExtensions(const QString& prefix);
};

}  // namespace phone::reports
