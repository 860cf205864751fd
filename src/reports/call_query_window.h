// frmzh: the calls that a finished query chose, with its conditions and its totals.
#pragma once

#include "reports/call_query.h"
#include "reports/report_window.h"

namespace phone::reports {

class CallQueryWindow : public ReportWindow {
public:
    CallQueryWindow(QWidget* parent, Site& site, const ConditionTexts& conditions, const CallTotals& totals);
};

}  // namespace phone::reports
