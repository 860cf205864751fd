// Charging a long-distance call over the discount bands of the days that it touches.
#pragma once

#include "core/rating/lookup.h"
#include "core/rating/periods.h"
#include "parsers/call_record.h"

namespace phone::rating {

// The charge is in whole cents.
Metered rateByBands(Database& db, const CallRecord& call, const Route& route);

}  // namespace phone::rating
