// The charge and the service fee of a call whose rate is found.
#pragma once

#include "core/rating/lookup.h"
#include "parsers/call_record.h"

namespace phone::rating {

enum class ControlCode : quint8 { NotCharged = 0, NoServiceFee = 1, NoCallCharge = 2, AllCharged = 3 };

struct Charge {
    float callCharge = 0;
    float serviceFee = 0;
    qint64 chargeUnits = 0;

    // What the call log and the export show: whole cents.
    Money total() const;
};

Charge chargeCall(Site& site, const CallRecord& call, const Route& route, ControlCode extKz);

}  // namespace phone::rating
