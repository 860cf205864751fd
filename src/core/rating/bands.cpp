#include "core/rating/bands.h"

#include <algorithm>

namespace phone::rating {
namespace {

// Holds the seconds of the day from `start` up to, not including, `end`.
struct Band {
    int start;
    int end;
    double factor;
};

// The terms of one pass over the bands: of the whole call, of its first period, or of the rest.
struct RateInfo {
    float fl;
    int scms;
    QDateTime start;
    int duration;
};

int secondOfDay(QTime time) {
    return time.msecsSinceStartOfDay() / 1000;
}

std::optional<std::vector<Band>> readBands(const Record& row) {
    const int count = row["zjds"].as<int>().value_or(0);
    if (count < 1 || count > 4) return {};
    std::vector<Band> bands;
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        const QTime start = row["qssj" + n].time(), end = row["jssj" + n].time();
        const auto factor = row["zjl" + n].number();
        if (!start.isValid() || !end.isValid() || end < start || !factor) return {};
        bands.push_back({secondOfDay(start), secondOfDay(end), *factor});
    }
    // A call that comes in over midnight must find a band, or it would never be done with.
    if (std::ranges::none_of(bands, [](const Band& band) { return band.start == 0 && band.end > 0; })) return {};
    return bands;
}

// The row of the date, else that of the weekday, else the whole day at the full rate.
std::vector<Band> bandsOf(Database& db, const Route& route, QDate day) {
    const auto find = [&](const QString& column, const Value& value) {
        return route.callClass == CallClass::Domestic
                   ? db.first("select * from zjgnb where id = ? and " + column + " = ?", route.companyId, value)
                   : db.first("select * from zjgjb where id = ? and " + column + " = ? and nb = ?", route.companyId,
                              value, route.rate.nb);
    };
    auto row = find("zjrq", day);
    if (!row) row = find("zjxq", QString::number(day.dayOfWeek()));
    const auto bands = row ? readBands(*row) : std::nullopt;
    return bands.value_or(std::vector<Band>{{0, 24 * 3600, 1}});
}

void layOverBands(Database& db, const Route& route, const RateInfo& terms, Metered& total) {
    if (terms.scms <= 0) return;
    const auto periods = [&](qint64 seconds) { return *countPeriods(seconds, terms.scms, fineGrace); };

    int remaining = terms.duration;
    int startTime = secondOfDay(terms.start.time());
    std::optional<int> carrySeconds;  // of the band last left; nothing until the start band is found
    for (QDate day = terms.start.date(); remaining > 0; day = day.addDays(1), startTime = 0) {
        for (const Band& band : bandsOf(db, route, day)) {
            if (!carrySeconds && (startTime < band.start || startTime >= band.end)) continue;
            const int seconds = std::min(remaining, band.end - (carrySeconds ? band.start : startTime));
            const qint64 carry = carrySeconds.value_or(0) % terms.scms;
            total.charge = static_cast<float>(total.charge + band.factor * terms.fl * periods(seconds - carry));
            total.units += static_cast<qint64>(periods(seconds + carry)) - (carrySeconds ? 1 : 0);
            carrySeconds = seconds;
            remaining -= seconds;
            if (remaining == 0) break;
        }
    }
}

}  // namespace

Metered rateByBands(Database& db, const CallRecord& call, const Route& route) {
    const Rate& rate = route.rate;
    const bool split = call.timeLast > rate.scms &&
                       (route.useSecondRate || companyUsesSecondRate(db, route.companyId, route.callClass));
    const QDateTime start = wallTime(call.qsrq, call.qssj);
    Metered total;
    layOverBands(db, route, {rate.fl, rate.scms, start, split ? rate.scms : call.timeLast}, total);
    // After a free first period the rest of the call is free too. One that merely costs less than a cent is not free.
    if (split && total.charge > 0) {
        total.charge = roundToCents(total.charge);
        layOverBands(db, route, {rate.fl2, rate.scms2, start.addSecs(rate.scms), call.timeLast - rate.scms}, total);
    }
    total.charge = roundToCents(total.charge);
    return total;
}

}  // namespace phone::rating
