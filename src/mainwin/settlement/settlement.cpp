#include "mainwin/settlement/settlement.h"

#include <array>

#include "core/call_class.h"
#include "core/running_totals.h"

namespace phone {
namespace {

const QString automaticOperator = "#9999";

// The columns of the call log that Sums::add reads, by position.
const QString summedColumns = "zhf, fwf, dhhm";

struct Sums {
    Money zhf;
    Money fwf;
    std::array<Money, 4> byClass;  // without service fees

    void add(const Record& call) {
        const Money total = call[0].money(), fee = call[1].money();
        zhf += total;
        fwf += fee;
        byClass[static_cast<int>(classOf(call[2].text()))] += total - fee;
    }

    // Each sum is rounded on its own, so the parts may miss the total by a cent.
    void appendTo(Database::Columns& row, const char* localColumn) const {
        for (int i = 0; const char* column : {localColumn, "gnct", "gjct", "ip"})
            row.emplace_back(column, byClass[i++].rounded());
        row.emplace_back("fwf", fwf.rounded());
    }
};

void addMonthRow(Site& site, const QString& table, const QString& yf, const QDateTime& now, const Sums& sums,
                 Money rent, Database::Columns row) {
    const QDate today = now.date();
    row.insert(row.end(), {{"yf", yf},
                           {"jsrq", today},
                           {"jssj", now.time()},
                           {"qsrq", today.addMonths(-1)},
                           {"jsrqR", today.addDays(-1)},
                           {"zhf", (sums.zhf + rent).rounded()},
                           {"yzf", rent},
                           {"gh", automaticOperator}});
    sums.appendTo(row, "shf");
    site.db.insert(table, row);
}

}  // namespace

QDate getMonth(QDate day, int monthStartDay) {
    const QDate month{day.year(), day.month(), 1};
    const bool started = day.day() >= monthStartDay;
    return month.addMonths((started ? 0 : -1) + (monthStartDay >= 15 ? 1 : 0));
}

void forDayCheckOut(Site& site) {
    const QDate today = site.clock.today(), day = today.addDays(-1);
    Transaction change{site.db};
    if (site.db.exists("select 1 from tjrbb where rq = ?", day)) return;

    Sums sums;
    for (const Record& call : site.db.query("select " + summedColumns + " from lshdb where rq = ?", day))
        sums.add(call);
    Database::Columns row{
        {"rq", day}, {"zhf", sums.zhf.rounded()}, {"yf", monthText(getMonth(today, site.params.monthStartDay))}};
    sums.appendTo(row, "bdhf");
    site.db.insert("tjrbb", row);
    change.commit();
}

bool forMonthCheckOut(Site& site) {
    Database& db = site.db;
    const QDateTime now = site.clock.now();
    const QString yf = monthText(getMonth(now.date(), site.params.monthStartDay).addMonths(-1));
    Transaction change{db};
    if (db.exists("select 1 from fjybb where yf = ?", yf)) return false;
    const auto extensions = db.all(
        "select distinct fjh, xm, a.bmh as bmh, b.bmmc as bmmc, yzf from fjxxb a join bmxxb b on a.bmh = b.bmh order by fjh");
    if (extensions.empty()) return false;

    // A hotel's calls are settled room by room at the front desk; its month counts them whether they are or not.
    const bool hotel = site.params.isHotel();
    QHash<QString, Sums> byExtension, byDepartment;
    for (const Record& call :
         db.query("select " + summedColumns + ", fjh, bmh from lshdb where " + (hotel ? "yf" : "jsrq") + " is null")) {
        byExtension[call[3].text()].add(call);
        byDepartment[call[4].text()].add(call);
    }

    for (const Record& extension : extensions) {
        const Value& fjh = extension["fjh"];
        addMonthRow(site, "fjybb", yf, now, byExtension.value(fjh.text()), extension["yzf"].money(),
                    {{"fjh", fjh}, {"xm", extension["xm"]}, {"bmh", extension["bmh"]}, {"bmmc", extension["bmmc"]}});
        if (!hotel) clearRunningTotals(db, fjh.text());
    }
    for (const Record& department : db.all("select distinct bmh, bmmc from bmxxb")) {
        const Value& bmh = department["bmh"];
        const Money rent = db.value("select money_sum(yzf) from fjxxb where bmh = ?", bmh).money().rounded();
        addMonthRow(site, "bmybb", yf, now, byDepartment.value(bmh.text()), rent,
                    {{"bmh", bmh}, {"bmmc", department["bmmc"]}});
    }

    if (hotel) {
        db.run("update lshdb set yf = ? where yf is null", yf);
    } else {
        db.run("update lshdb set jsrq = ?, jssj = ?, yf = ?, gh = ? where jsrq is null", now.date(), now.time(), yf,
               automaticOperator);
    }
    change.commit();
    return true;
}

}  // namespace phone
