#include "core/rating/charge.h"

#include "core/rating/bands.h"
#include "core/rating/periods.h"

namespace phone::rating {
namespace {

Metered meter(Database& db, const Route& route, int seconds, double grace) {
    const Rate& rate = route.rate;
    if (seconds > rate.scms && (route.useSecondRate || companyUsesSecondRate(db, route.companyId, route.callClass))) {
        const auto later = countPeriods(qint64{seconds} - rate.scms, rate.scms2, grace);
        if (!later) return {};
        return {static_cast<float>(rate.fl + rate.fl2 * *later), static_cast<qint64>(*later) + 1};
    }
    const double periods = countPeriods(seconds, rate.scms, grace).value_or(0);
    return {static_cast<float>(rate.fl * periods), static_cast<qint64>(periods)};
}

Metered meterLongDistance(Site& site, const CallRecord& call, const Route& route) {
    if (site.params.useDiscount) return rateByBands(site.db, call, route);
    return {.charge = meter(site.db, route, call.timeLast, longDistanceGrace).charge, .units = 0};
}

Metered meterLocal(Database& db, const Route& route, int seconds) {
    Metered metered = meter(db, route, seconds, fineGrace);
    if (route.callClass == CallClass::Ip) {
        const Rate& rate = route.rate;
        const double periods = countPeriods(seconds, rate.ipsc, longDistanceGrace).value_or(0);
        metered.charge = static_cast<float>(metered.charge + rate.ipfl * periods);
        metered.units += static_cast<qint64>(countPeriods(seconds, rate.ipsc, fineGrace).value_or(0));
    }
    return metered;
}

Money fixedFee(const SystemParams& params, const Route& route) {
    if (!route.isLongDistance()) return route.rate.dh == "3" ? params.ruralFee : params.localFee;
    if (route.callClass == CallClass::Domestic) return params.domesticFee;
    const QString country = route.ratedNumber.left(5);
    if (country == "00852" || country == "00853") return params.hkMacaoFee;
    return country == "00886" ? params.taiwanFee : params.intlFee;
}

}  // namespace

Money Charge::total() const {
    return Money::fromYuan(roundToCents(callCharge + serviceFee)).rounded();
}

Charge chargeCall(Site& site, const CallRecord& call, const Route& route, ControlCode extKz) {
    if (!route.isLongDistance() && !route.isChargedLocally()) return {};
    const Metered metered =
        route.isLongDistance() ? meterLongDistance(site, call, route) : meterLocal(site.db, route, call.timeLast);

    const SystemParams& params = site.params;
    Charge charge{.callCharge = metered.charge, .chargeUnits = metered.units};
    charge.serviceFee = params.serviceFeeMode == 0 ? charge.callCharge * params.serviceRate
                                                   : static_cast<float>(fixedFee(params, route).yuan());
    if (extKz == ControlCode::NoServiceFee) charge.serviceFee = 0;
    if (extKz == ControlCode::NoCallCharge) charge.callCharge = 0;
    return charge;
}

}  // namespace phone::rating
