// Working out a call's start, end and duration from the two of them that its record prints.
#pragma once

#include "parsers/layout.h"

namespace phone::parsers {

// Returns false, leaving the call as it was, when a date, time or duration of the record cannot be read.
bool readCallTimes(const Layout& layout, QStringView record, const QDateTime& now, CallRecord& call);

}  // namespace phone::parsers
