// frmfjybb, frmbmybb and frmbmfjybb: the rows that one month settlement stored. They are one window, described thrice.
#pragma once

#include "reports/report_window.h"
#include "reports/summaries.h"

namespace phone::reports {

struct MonthReport {
    ReportWindow::Description window;
    const MonthSource& source;
    QString monthBox;
    QString choiceCaption;
    QString choiceBox;
    QString totalBoxes;  // what their names begin with; empty for a window without them
};

MonthReport extensionMonthReport();
MonthReport departmentMonthReport();
MonthReport departmentExtensionsMonthReport();

class MonthWindow : public ReportWindow {
public:
    // `only` is an extension or a department, as the report chooses its rows; empty for all.
    MonthWindow(QWidget* parent, Site& site, const MonthReport& report, const QString& month, const QString& only);
};

}  // namespace phone::reports
