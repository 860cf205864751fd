#include "reports/summaries.h"

#include "platform/text.h"
#include "reports/data_environment.h"

namespace phone::reports {

using namespace DataEnvironment1;

const MonthSource extensionMonths{"fjybb", "fjh", Cmdfjybbtemp};
const MonthSource departmentMonths{"bmybb", "bmh", cmdbmybbtemp};
const MonthSource extensionMonthsByDepartment{"fjybb", "bmh", cmdbmfjybb_分组};

void fillRunningCharges(Database& db, const QString& fjhPrefix) {
    refill(db, Cmdfjhfbtemp, "select * from fjhfb where ifnull(fjh, '') like ?", {fjhPrefix + '%'});
}

void fillDays(Database& db, const std::optional<DayRange>& range) {
    if (!range) return refill(db, Cmdtjrbbtemp, "select * from tjrbb");
    refill(db, Cmdtjrbbtemp, "select * from tjrbb where rq between ? and ?", {range->tjrStartDate, range->tjrEndDate});
}

std::vector<DayTotal> dayTotals(Database& db) {
    std::vector<DayTotal> days;
    for (const Record& day : db.query("select rq, zhf from tjrbb order by rowid")) {
        days.push_back({day["rq"].text(), day["zhf"].money()});
    }
    return days;
}

QString reportMonth(const QString& rptYear, const QString& rptMonth) {
    const QString month = trim(rptMonth);
    return trim(rptYear) + '-' + (month.size() == 1 && isDigit(month[0]) ? '0' + month : month);
}

void fillMonth(Database& db, const MonthSource& source, const QString& month, const QString& only) {
    // The range lets the index find the month among years of rows.
    refill(
        db, source.command,
        QString{
            "select * from %1 where jsrq between ?1 and ?1 || '~' and substr(jsrq, 1, 7) = ?1 and (?2 = '' or %2 = ?2)"}
            .arg(source.table, source.chosenBy),
        {month, only});
}

std::optional<Money> totalOf(Database& db, const RowQuery& command, const QString& column) {
    if (!db.exists("select 1 from " + command.from)) return {};
    return db.value(QString{"select money_sum(%1) from %2"}.arg(column, command.from)).money();
}

PickLists pickLists(Database& db) {
    return {db.texts("select fjh from fjxxb order by fjh"), db.texts("select xm from fjxxb order by fjh"),
            db.texts("select bmh from bmxxb order by bmh"), db.texts("select bmmc from bmxxb order by bmh")};
}

}  // namespace phone::reports
