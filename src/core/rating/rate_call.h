// The one entry of the rating: a call goes in, and its charge is stored.
#pragma once

#include "core/day_file.h"
#include "core/site.h"
#include "parsers/call_record.h"

namespace phone {

enum class EipParking { Allowed, AlreadyMatched };

// The call's log row and its running totals are stored together, or a Failure is thrown and neither is; its line is in
// the day file either way. A rejected extension and a failing export are reported through Site::notice.
void rateCall(Site& site, const CallRecord& call, DayFile& dayFile, EipParking parking = EipParking::Allowed);

// The columns that hold a call in `eip` and `eip_pbx` while it waits for its match.
Database::Columns waitingCallColumns(const CallRecord& call, const QDateTime& arrival);

}  // namespace phone
