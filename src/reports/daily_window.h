// frmxtrbb: the charges of each settled day.
#pragma once

#include "reports/report_window.h"
#include "reports/summaries.h"

namespace phone::reports {

class DailyWindow : public ReportWindow {
public:
    DailyWindow(QWidget* parent, Site& site);

private:
    void showDays(const std::optional<DayRange>& range);
};

}  // namespace phone::reports
