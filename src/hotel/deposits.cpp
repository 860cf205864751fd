#include "hotel/deposits.h"

#include "reports/data_environment.h"

namespace phone::hotel {
namespace {

const QString rooms = "fjxxb a join fjhfb b on a.fjh = b.fjh";
// A room whose deposit is Null has no balance, and never raises the alarm.
const QString balance = "case when a.hotel_yj is not null then money(a.hotel_yj - money(b.zhf)) end";

}  // namespace

QStringList allExtensions(Database& db) {
    return db.texts("select fjh from fjxxb order by fjh");
}

bool takeDeposit(Site& site, const QString& fjh, const QString& amount) {
    Transaction change{site.db};
    const auto room = site.db.first("select rowid, hotel_yj from fjxxb where fjh = ?", fjh);
    if (!room) return false;
    const auto paid = Money::parse(withoutDigitGrouping(amount));
    if (!paid) throw Refusal{"押金金额输入有误！"};

    const Money held = (*room)["hotel_yj"].money();
    Database::Columns columns{{"hotel_yj", held + *paid}};
    if (held == Money{}) {
        const QDateTime now = site.clock.now();
        columns.insert(columns.end(), {{"hotel_rzrq", now.date()}, {"hotel_rzsj", now.time()}});
    }
    site.db.update("fjxxb", (*room)[0].integer(), columns);
    change.commit();
    return true;
}

RowQuery depositRows(const std::optional<QString>& fjh) {
    return {.from = rooms,
            .fields = "a.fjh as fjh, a.xm as xm, hotel_yj, zhf, " + balance + " as hotel_qf, hotel_rzrq, hotel_rzsj",
            .where = "?1 is null or a.fjh = ?1",
            .values = {fjh},
            .order = "a.fjh",
            .key = "a.rowid"};
}

void fillDepositAlarm(Site& site) {
    const Money alarmThreshold = site.params.depositFloor.rounded(0);
    reports::refill(site.db, reports::DataEnvironment1::Cmdhotelfjbj,
                    "select a.fjh, hotel_yj, zhf, " + balance + " as hotel_qf, hotel_rzrq, hotel_rzsj from " + rooms +
                        " where hotel_qf <= ? order by a.fjh",
                    {alarmThreshold});
}

}  // namespace phone::hotel
