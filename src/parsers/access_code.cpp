#include "parsers/access_code.h"

#include "platform/text.h"

namespace phone::parsers {

void lookupAccessCode(const QString& code, Directory& directory, CallRecord& call) {
    call.password = code.isEmpty() ? blankCode : code;
    if (code.isEmpty()) return;
    if (const QString owner = trim(directory.extensionOfCode(code)); !owner.isEmpty()) call.fjh = owner;
}

void withBlankCode(QStringView, Directory&, CallRecord& call) {
    call.password = blankCode;
}

}  // namespace phone::parsers
