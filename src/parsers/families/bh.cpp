// The BH exchanges.
#include "parsers/handlers.h"

namespace phone::parsers {

// 11/25  14:03:47      8123  00:02:05  01012345678
const Layout handle_BH_01{
    .marker = "/",
    .window = {-2, 56},
    .minimum = 39,
    .fjh = {22, 5},
    .date = {{1, 5}, dateFromMonthDay},
    .start = {{8, 8}, timeFromText},
    .duration = {{28, 8}, secondsFromClock},
    .dhhm = {38, 18},
};

const Layout handle_BH_01II = handle_BH_01;

}  // namespace phone::parsers
