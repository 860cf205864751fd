// The reports over what the rating and the settlements have already summed: which rows each of them chooses.
#pragma once

#include "platform/row_set.h"

namespace phone::reports {

// Into fjhfbtemp. In the prefix, % and _ are wildcards; an empty one chooses every extension.
void fillRunningCharges(Database& db, const QString& fjhPrefix);

struct DayRange {
    QDate tjrStartDate;
    QDate tjrEndDate;
};
// Into tjrbbtemp; without a range, every settled day.
void fillDays(Database& db, const std::optional<DayRange>& range);

struct DayTotal {
    QString rq;
    Money zhf;
};
// In the order in which the days were settled.
std::vector<DayTotal> dayTotals(Database& db);

// yyyy-mm. What is no year or month gives a text that no settlement date begins with.
QString reportMonth(const QString& rptYear, const QString& rptMonth);

struct MonthSource {
    QString table;
    QString chosenBy;  // the column that holds the extension or the department
    const RowQuery& command;
};
extern const MonthSource extensionMonths;
extern const MonthSource departmentMonths;
extern const MonthSource extensionMonthsByDepartment;

// The rows whose settlement ran in `month`, of one extension or department, or of all when `only` is empty.
void fillMonth(Database& db, const MonthSource& source, const QString& month, const QString& only);
// The sum of a column of the command's working table; nothing when it has no rows.
std::optional<Money> totalOf(Database& db, const RowQuery& command, const QString& column);

// What the menu's lists offer, in the order of the extensions and of the departments.
struct PickLists {
    QStringList fjh;
    QStringList xm;
    QStringList bmh;
    QStringList bmmc;
};
PickLists pickLists(Database& db);

}  // namespace phone::reports
