#include "hotel/check_out.h"

#include "core/running_totals.h"
#include "platform/input.h"
#include "reports/data_environment.h"

namespace phone::hotel {
namespace {

Money amountOf(const QString& text, const QString& refusal) {
    const auto amount = isFilled(text) ? Money::parse(withoutDigitGrouping(text)) : Money{};
    if (!amount) throw Refusal{refusal};
    return *amount;
}

}  // namespace

DeskCharges DeskCharges::parse(const QString& rent, const QString& other) {
    return {amountOf(rent, "房租输入有误！"), amountOf(other, "其他收费输入有误！")};
}

std::optional<RoomCharges> roomCharges(Database& db, const QString& fjh) {
    const auto row = db.first("select * from fjhfb where fjh = ?", fjh);
    if (!row) return {};
    const auto amount = [&](const char* column) { return (*row)[column].money(); };
    return RoomCharges{amount("zhf"), amount("bdhf"), amount("gnct"), amount("gjct"),
                       amount("ip"),  amount("fwf"),  amount("yzf")};
}

RowQuery unsettledCalls(const QString& fjh, Calls which) {
    const QString ofClass = which == Calls::LongDistance ? " and substr(dhhm, 1, 1) = '0'" : "";
    return {.from = "lshdb", .where = "fjh = ? and jsrq is null" + ofClass, .values = {fjh}, .order = "id desc"};
}

void checkOut(Site& site, const QString& fjh, const DeskCharges& desk) {
    Database& db = site.db;
    const QDateTime now = site.clock.now();
    const QString& gh = site.login.loginGh;
    Transaction change{db};
    const int settled = db.run(
        "insert into fjjsb (jsrq, jssj, gh, hotel_fz, hotel_qtsf, fjh, xm, zhf, shf, gnct, gjct, ip, fwf, yzf)"
        " select ?, ?, ?, ?, ?, fjh, coalesce((select xm from fjxxb where fjh = fjhfb.fjh), xm),"
        " zhf, bdhf, gnct, gjct, ip, fwf, yzf from fjhfb where fjh = ?",
        now.date(), now.time(), gh, desk.hotelFz, desk.hotelQtsf, fjh);
    if (settled == 0) throw Refusal{"查无此分机！"};
    db.run("update lshdb set jsrq = ?, jssj = ?, gh = ? where fjh = ? and jsrq is null", now.date(), now.time(), gh,
           fjh);
    clearRunningTotals(db, fjh);
    db.run("update fjxxb set hotel_yj = 0, hotel_rzrq = '', hotel_rzsj = '00:00:00' where fjh = ?", fjh);
    change.commit();
}

void fillAccounts(Database& db, const QDateTime& from, const QDateTime& to) {
    reports::refill(db, reports::DataEnvironment1::Cmdfjjsbtemp,
                    "select * from fjjsb where jsrq between ?1 and ?3 and jsrq || jssj between ?1 || ?2 and ?3 || ?4"
                    " order by jsrq, jssj",
                    {from.date(), from.time(), to.date(), to.time()});
}

}  // namespace phone::hotel
