#include "core/rating/rate_call.h"

#include "core/rating/charge.h"
#include "platform/text.h"

namespace phone {
namespace {

using namespace rating;

constexpr qsizetype longestExtension = 8;

struct Extension {
    QString fjh;
    QString xm;
    QString bmh;
    QString bmmc;
    ControlCode kz;
};

// An extension that nobody has entered yet is charged like any other, under a placeholder name and department.
void addExtension(Database& db, const QString& fjh, const QString& accessCode) {
    db.run("insert into fjxxb (fjh, xm, bmh, mm, kz, yzf) values (?, '姓名', 'XXX', ?, 3, 0)", fjh,
           accessCode.isEmpty() ? "无" : accessCode);
    if (!db.exists("select 1 from bmxxb where bmh = 'XXX'")) {
        db.insert("bmxxb", {{"bmh", "XXX"}, {"bmmc", "其它部门"}, {"Desc", ""}});
    }
}

Extension findOrAddExtension(Database& db, const QString& fjh, const QString& accessCode) {
    const QString sql =
        "select xm, bmh, kz, (select bmmc from bmxxb where bmh = fjxxb.bmh) as bmmc from fjxxb where fjh = ?";
    auto found = db.first(sql, fjh);
    if (!found) {
        addExtension(db, fjh, accessCode);
        found = db.first(sql, fjh);
    }
    const Record& row = found.value();
    return {fjh, row["xm"].text(), row["bmh"].text(), row["bmmc"].text(),
            ControlCode{row["kz"].as<quint8>().value_or(0)}};
}

struct RatedCall {
    CallRecord call;
    Extension extension;
    Route route;
    Charge charge;
};

void addToLog(Site& site, const RatedCall& rated) {
    const auto& [call, extension, route, charge] = rated;
    // Support staff may have loaded rows since the start.
    const qint64 id = std::max(site.nextLshdbId, site.db.value("select max(id) + 1 from lshdb").integer());
    site.db.run(
        "insert into lshdb (id, fjh, bmh, bmmc, xm, rq, qssj, zhf, fwf, zjh, thsc, fl, jfcs, dhhm, dqmc)"
        " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        id, extension.fjh, extension.bmh, extension.bmmc, extension.xm, call.qsrq, call.qssj, charge.total(),
        Money::fromYuan(charge.serviceFee), call.zjh, durationText(call.timeLast),
        shortestDecimal(route.callClass == CallClass::Ip ? route.rate.ipfl : route.rate.fl), charge.chargeUnits,
        route.ratedNumber, trim(route.rate.dqmc));
    site.db.afterCommit([&site, id] { site.nextLshdbId = id + 1; });
}

void addToTotals(Database& db, const RatedCall& rated) {
    static const auto addition = [] {
        QStringList byClass;
        for (const char* column : {"bdhf", "gnct", "gjct", "ip"}) {
            byClass << QString{"update fjhfb set zhf = money(money(zhf) + ?1), %1 = money(money(%1) + ?1),"
                               " fwf = money(money(fwf) + ?2) where rowid = (select min(rowid) from fjhfb where fjh = ?3)"}
                           .arg(column);
        }
        return byClass;
    }();
    const Extension& extension = rated.extension;
    const Charge& charge = rated.charge;
    const auto add = [&](double amount) {
        return db.run(addition[static_cast<int>(rated.route.callClass)], Money::fromYuan(amount),
                      Money::fromYuan(charge.serviceFee), extension.fjh);
    };
    // The totals are not rounded to cents. They grow in double, and start from the call's own sum in float.
    if (add(double{charge.callCharge} + charge.serviceFee) > 0) return;
    db.insert("fjhfb",
              {{"fjh", extension.fjh}, {"xm", extension.xm}, {"bmh", extension.bmh}, {"bmmc", extension.bmmc}});
    add(charge.callCharge + charge.serviceFee);
}

void exportCall(Site& site, const RatedCall& rated) {
    const auto& [call, extension, route, charge] = rated;
    try {
        site.output.add({{"分机号", extension.fjh},
                         {"日期", call.qsrq},
                         {"起始时间", call.qssj},
                         {"总话费", charge.total()},
                         {"时长", durationText(call.timeLast)},
                         {"服务费", Money::fromYuan(charge.serviceFee)},
                         {"费率", Money::fromYuan(route.rate.fl)},
                         {"号码", route.ratedNumber},
                         {"地区", trim(route.rate.dqmc)}});
    } catch (const Failure& failure) {
        emit site.exportFailed(failure.text());
    }
}

void chargeAndStore(Site& site, const CallRecord& call, const Extension& extension) {
    if (extension.kz == ControlCode::NotCharged || call.timeLast < site.params.minSeconds) return;
    const auto route = findRoute(site, trim(call.dhhm));
    if (!route) return;

    const RatedCall rated{call, extension, *route, chargeCall(site, call, *route, extension.kz)};
    if (route->isLongDistance() || (site.params.storeLocalCalls && route->rate.jffl == "4")) addToLog(site, rated);
    addToTotals(site.db, rated);
    // The other program must never see a call that was rolled back here and will be rated again.
    if (site.params.useOutputDb) site.db.afterCommit([&site, rated] { exportCall(site, rated); });
}

}  // namespace

Database::Columns waitingCallColumns(const CallRecord& call, const QDateTime& arrival) {
    return {{"fjh", trim(call.fjh)},
            {"qsrq", call.qsrq},
            {"qssj", call.qssj},
            {"jsrq", call.jsrq},
            {"jssj", call.jssj},
            {"timeLast", call.timeLast},
            {"password", trim(call.password)},
            {"dhhm", trim(call.dhhm)},
            {"zjh", call.zjh},
            {"r_date", arrival}};
}

void rateCall(Site& site, const CallRecord& call, DayFile& dayFile, EipParking parking) {
    if (parking == EipParking::Allowed && site.params.eipMode() && call.dhhm.startsWith('0')) {
        site.db.insert("eip_pbx", waitingCallColumns(call, site.clock.now()));
        return;
    }

    dayFile.writeCall(call);
    const QString fjh = trim(call.fjh);
    if (fjh.isEmpty() || fjh.size() > longestExtension) {
        emit site.notice("错误话单: 分机号出错!");
        return;
    }

    Transaction change{site.db};
    chargeAndStore(site, call, findOrAddExtension(site.db, fjh, trim(call.password)));
    change.commit();
}

}  // namespace phone
