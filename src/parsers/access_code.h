// A caller who keys in an access code pays for the call, whichever telephone it was made from.
#pragma once

#include "parsers/call_record.h"
#include "parsers/directory.h"

namespace phone::parsers {

// The password of a call for which no code was keyed, on an exchange that could have printed one.
inline const QString blankCode = " ";

// Makes the code the call's password, and its owner, if it has one, the call's extension.
void lookupAccessCode(const QString& code, Directory& directory, CallRecord& call);

// For `Layout::refine`, where the exchange knows access codes but does not print them.
void withBlankCode(QStringView record, Directory& directory, CallRecord& call);

}  // namespace phone::parsers
