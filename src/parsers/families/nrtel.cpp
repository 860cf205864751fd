// The NRTEL exchanges, which announce an access code in a record of its own, ahead of the call.
#include "parsers/access_code.h"
#include "parsers/handlers.h"
#include "platform/text.h"

namespace phone::parsers {
namespace {

QString sequenceNumber(QStringView record) {
    return Place{19, 6}.textIn(record);
}

// It has no date or time that would tell it from a heading.
bool isRegistration(QStringView record) {
    return record.startsWith(u'A') && std::ranges::any_of(sequenceNumber(record), isDigit);
}

void addRegistration(QStringView record, Directory& directory) {
    directory.addRegistration(Place{10, 5}.textIn(record), sequenceNumber(record), Place{38, 6}.textIn(record));
}

void useRegistration(QStringView record, Directory& directory, CallRecord& call) {
    const QString code = trim(directory.takeRegistration(sequenceNumber(record)).value_or(QString{}));
    if (!code.isEmpty()) lookupAccessCode(code, directory, call);
}

// A        8001    T123456             246810
Layout registration(const QString& marker) {
    return {
        .marker = marker,
        .window = {-17, 74},
        .minimum = 39,
        .signature = isRegistration,
        .remember = addRegistration,
    };
}

// N        8001    T123456 05/12 14:03 00:02:05  01012345678
Layout call(const QString& marker, const Layout& registration) {
    return {
        .marker = marker,
        .window = {-17, 74},
        .minimum = 49,
        .signature = [](QStringView record) { return record.startsWith(u'N'); },
        .otherKind = &registration,
        .fjh = {10, 6},
        .date = {{26, 5}, dateFromMonthDay},
        .start = {{32, 5}, timeFromHourMinute},
        .duration = {{38, 8}, secondsFromClock},
        .dhhm = {48, 12},
        .rollBack = RollBack::EndsNextYear,
        .refine = useRegistration,
    };
}

const Layout registrationByT = registration("T");
const Layout registrationByA = registration("A");

}  // namespace

const Layout handle_NRTEL = call("T", registrationByT);
const Layout handle_NRTEL1 = call("A", registrationByA);

}  // namespace phone::parsers
