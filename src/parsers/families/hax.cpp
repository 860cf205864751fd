// The HAX exchanges.
#include "parsers/handlers.h"

namespace phone::parsers {

// 11/25      8123     01012345678.     22.13.47          00:02:05
const Layout handle_HAX_100{
    .marker = "/",
    .window = {-2, 63},
    .minimum = 63,
    .fjh = {12, 5},
    .date = {{1, 5}, dateFromMonthDay},
    .start = {{38, 8}, timeForm(u"hh:mm:ss")},
    .duration = {{56, 8}, secondsFromClock},
    .dhhm = {21, 16, u'.'},
};

// 11/25 14:03         8123     01012345678.     00:02:05
const Layout handle_HAX_100M{
    .marker = "/",
    .window = {-2, 55},
    .minimum = 54,
    .fjh = {21, 6},
    .date = {{1, 5}, dateFromMonthDay},
    .start = {{7, 5}, timeFromHourMinute},
    .duration = {{47, 8}, secondsFromClock},
    .dhhm = {30, 16, u'.'},
};

//         8123    25/11    22 13 47              00:02:05           01012345678
const Layout handle_HAX_2000{
    .marker = "/",
    .window = {-18, 83},
    .minimum = 69,
    .fjh = {9, 5},
    .date = {{17, 5}, dateFromDayMonth},
    .start = {{26, 8}, timeForm(u"hh:mm:ss")},
    .duration = {{48, 8}, secondsFromClock},
    .dhhm = {67, 17},
};

}  // namespace phone::parsers
