// The National exchanges, which print a 12-hour clock.
#include "parsers/handlers.h"

namespace phone::parsers {
namespace {

QStringView chargedExtension(QStringView record) {
    const Place charged{35, 4}, calling{24, 4};
    return (charged.textIn(record).isEmpty() ? calling : charged).in(record);
}

}  // namespace

// 11/25/23 10:13PM       7777       8123      01012345678      00:02:05
const Layout handle_EMSS336{
    .marker = "/",
    .window = {-2, 69},
    .minimum = 69,
    .fjh = Place{chargedExtension},
    .date = {{1, 8}, dateForm(u"MM:dd:yy")},
    .start = {{10, 7}, timeFrom12Hour(6)},
    .duration = {{62, 8}, secondsFromClock},
    .dhhm = {45, 16},
    .rejectWord = "INCOMING",
};

// 11/25/23  10:13PM 8123    01012345678                           00:02:05
const Layout handle_NATIONAL{
    .marker = "/",
    .window = {-2, 74},
    .minimum = 73,
    .trimmed = true,
    .fjh = {19, 4},
    .date = {{1, 8}, dateForm(u"MM:dd:yy")},
    .start = {{11, 7}, timeFrom12Hour(6)},
    .duration = {{65, 8}, secondsFromClock},
    .dhhm = {27, 18},
    .rejectWord = "INCOMING",
};

// 11/25/23  10:13PM                 8123 01012345678           00:02:05
const Layout handle_NATIONAL_EMSS336{
    .marker = "/",
    .window = {-2, 70},
    .minimum = 69,
    .trimmed = true,
    .fjh = {35, 4},
    .date = {{1, 8}, dateForm(u"MM:dd:yy")},
    .start = {{11, 7}, timeFrom12Hour(6)},
    .duration = {{62, 8}, secondsFromClock},
    .dhhm = {40, 20},
    .rejectWord = "INCOMING",
};

}  // namespace phone::parsers
