// The Mitel exchanges.
#include "parsers/handlers.h"

namespace phone::parsers {

// 11/25 14:03  00:02:05 8123      01012345678
const Layout handle_MITELSX{
    .marker = "/",
    .window = {-2, 65},
    .minimum = 65,
    .fjh = {23, 4},
    .date = {{1, 5}, dateFromMonthDay},
    .start = {{7, 5}, timeFromHourMinute},
    .duration = {{14, 8}, secondsFromClock},
    .dhhm = {33, 18},
    .rollBack = RollBack::StartsInFuture,
};

// 11/25 14:03  0000:02:05 8123         01012345678
const Layout handle_MITELSX_2000{
    .marker = "/",
    .window = {-2, 66},
    .minimum = 39,
    .fjh = {25, 8},
    .date = {{1, 5}, dateFromMonthDay},
    .start = {{7, 5}, timeFromHourMinute},
    .duration = {{14, 10}, durationForm(u"hhhh:mm:ss")},
    .dhhm = {38, 18},
};

}  // namespace phone::parsers
