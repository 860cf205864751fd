// The HJD exchanges.
#include "parsers/access_code.h"
#include "parsers/handlers.h"

namespace phone::parsers {
namespace {

// The first two digits are printed apart from the rest.
void joinNumber(QStringView record, Directory&, CallRecord& call) {
    call.dhhm.prepend(Place{53, 2}.textIn(record));
}

}  // namespace

// 11/25 8123      65 01012345678     14:03:47          00:02:05
const Layout handle_HJD_48{
    .marker = "/",
    .window = {-2, 71},
    .minimum = 46,
    .fjh = {7, 4},
    .date = {{1, 5}, dateFromMonthDay},
    .start = {{36, 8}, timeForm(u"hh:mm:ss")},
    .duration = {{54, 8}, secondsFromClock},
    .dhhm = {20, 14},
    .zjh = {17, 2},
};

//      8123  /  65 11/25 14:03:47 00:02:05 01012345678
const Layout handle_HJD_80{
    .marker = "/",
    .window = {-11, 75},
    .minimum = 46,
    .fjh = {6, 4},
    .date = {{18, 5}, dateFromMonthDay},
    .start = {{24, 8}, timeForm(u"hh:mm:ss")},
    .duration = {{33, 8}, secondsFromClock},
    .dhhm = {42, 16},
    .zjh = {15, 2},
};

// 65  OTG          11/25  14:03:47      8123  00:02:05  01012345678
const Layout handle_HJD_80B{
    .marker = "OTG",
    .window = {-4, 82},
    .minimum = 57,
    .fjh = {39, 4},
    .date = {{18, 5}, dateFromMonthDay},
    .start = {{25, 8}, timeForm(u"hh:mm:ss")},
    .duration = {{45, 8}, secondsFromClock},
    .dhhm = {55, 18},
    .zjh = {1, 2},
};

// HJD 8123     2023/11/25 14:03         $123       RECALL 01012345678
const Layout handle_HJD_256{
    .marker = "HJD",
    .framing = Framing::Keywords,
    .minimum = 80,
    .fjh = {5, 4},
    .date = {{14, 10}, dateForm(u"yyyy:MM:dd")},
    .start = {{25, 5}, timeFromHourMinute},
    .duration = {Place::after("$", 0, 3), secondsFromMinutes},
    .dhhm = Place::after("RECALL", 1, 15),
};

// (812320231125221334010123456781)
const Layout handle_HJD_256_A{
    .marker = "(",
    .framing = Framing::Brackets,
    .minimum = 21,
    .fjh = {2, 4},
    .date = {{6, 8}, dateForm(u"yyyyMMdd")},
    .start = {{14, 4}, timeForm(u"hhmm")},
    .duration = {{18, 2}, secondsFromMinutes},
    .dhhm = Place{[](QStringView record) { return record.mid(19); }},
    .refine = withBlankCode,
    .shows = Shows::RejectedAndShort,
};

//          HJD 8123           11-25 14:03  1234       48          01012345678
const Layout handle_HJD_256_D{
    .marker = "HJD",
    .window = {-9, 78},
    .minimum = 66,
    .fjh = {14, 4},
    .date = {{29, 5}, dateFromMonthDay},
    .start = {{35, 5}, timeFromHourMinute},
    .duration = {{42, 4}, secondsFromMinutes},
    .dhhm = {65, 14},
    .rollBack = RollBack::EndsNextYear,
    .refine = joinNumber,
};

}  // namespace phone::parsers
