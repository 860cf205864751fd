// Finding the company and the rate of a dialled number, by ever longer prefixes of it.
#pragma once

#include "core/call_class.h"
#include "core/site.h"

namespace phone::rating {

// The columns of a rate row. Those that its table lacks stay 0 or empty.
struct Rate {
    QString dqmc;
    float fl = 0;
    qint16 scms = 0;
    float fl2 = 0;
    qint16 scms2 = 0;
    float ipfl = 0;
    qint16 ipsc = 0;
    quint8 nb = 0;
    QString dh;
    QString jffl;
};

struct Route {
    QString ratedNumber;                     // without its special number
    CallClass callClass = CallClass::Local;  // Ip only for an IP call that is charged as one
    quint8 companyId = 0;
    bool useSecondRate = false;  // because of the special number
    Rate rate;

    bool isLongDistance() const { return callClass == CallClass::Domestic || callClass == CallClass::International; }
    // Whether the local rate's billing mode asks for a charge.
    bool isChargedLocally() const;
};

// Nothing for a local call that has no rate, or whose rate says to drop it.
std::optional<Route> findRoute(Site& site, const QString& dialled);

// Whether the company charges this class of call with the second rate after the first period.
bool companyUsesSecondRate(Database& db, quint8 companyId, CallClass callClass);

}  // namespace phone::rating
