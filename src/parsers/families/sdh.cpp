// The SDH exchanges, which count whole minutes.
#include "parsers/handlers.h"

namespace phone::parsers {

// 8123   11/25 14:03 34M  01012345678
const Layout handle_SDH_01{
    .marker = "/",
    .window = {-9, 42},
    .minimum = 37,
    .fjh = {1, 5},
    .date = {{8, 5}, dateFromMonthDay},
    .start = {{14, 6}, timeFromHourMinute},
    .duration = {{20, 3, u'M'}, secondsFromMinutes},
    .dhhm = {25, 11},
};

// 8123 11/25 14:03 123M 01012345678
const Layout handle_SDH_02{
    .marker = "/",
    .window = {-7, 42},
    .minimum = 37,
    .fjh = {1, 5},
    .date = {{6, 5}, dateFromMonthDay},
    .start = {{12, 5}, timeFromHourMinute},
    .duration = {{18, 4, u'M'}, secondsFromMinutes},
    .dhhm = {23, 15},
};

}  // namespace phone::parsers
