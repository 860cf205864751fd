// frmreport: opens every report, and holds the conditions of the call query and the choices of the month reports.
#pragma once

#include "core/site.h"
#include "platform/slices.h"
#include "reports/call_query.h"
#include "reports/month_windows.h"
#include "ui/controls.h"

namespace phone::reports {

class ReportMenu : public ui::Dialog {
public:
    ReportMenu(QWidget* parent, Site& site);

    // Closing the menu gives up a query that is still running.
    void done(int result) override;

private:
    QLayout* conditionsForm(const PickLists& lists);
    QLayout* monthForm(const PickLists& lists);
    QLayout* sourceForm();
    QWidget* otherReports();

    CallConditions conditions() const;
    void resetConditions();
    void chooseBackup();
    void useSource(const QString& backup);
    void startQuery();
    void setQuerying(bool querying);

    Site& site_;
    std::vector<std::pair<QDate CallConditions::*, QDateEdit*>> dates_;
    std::vector<std::pair<QTime CallConditions::*, QTimeEdit*>> times_;
    std::vector<std::pair<QString CallConditions::*, QLineEdit*>> texts_;
    std::vector<std::pair<bool CallConditions::*, QCheckBox*>> classes_;
    QRadioButton* live_ = nullptr;
    QRadioButton* backup_ = nullptr;
    QLabel* backupName_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QWidgetList choices_;  // all that must wait while a query runs
    QWidget* focusBeforeQuery_ = nullptr;
    QString lastBackup_;
    QTimer backupAsked_;
    Slices querying_;
};

}  // namespace phone::reports
