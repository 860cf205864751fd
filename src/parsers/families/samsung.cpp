// The Samsung exchanges.
#include "parsers/handlers.h"

namespace phone::parsers {

//   8123           11/25 14:03:47 00:02:05    01012345678
const Layout handle_SAMSUNG_SKP_DCS{
    .marker = "/",
    .window = {-19, 60},
    .minimum = 46,
    .fjh = {3, 6},
    .date = {{18, 5}, dateFromMonthDay},
    .start = {{24, 8}, timeFromText},
    .duration = {{33, 8}, secondsFromClock},
    .dhhm = {45, 15},
};

// 8123       11:25 14:03:47  00:02:05  01012345678
const Layout handle_SAMSUNG_SKP_NX{
    .marker = ":",
    .window = {-13, 55},
    .minimum = 39,
    .fjh = {1, 6},
    .date = {{12, 5}, dateFromMonthDay},
    .start = {{18, 8}, timeFromText},
    .duration = {{28, 8}, secondsFromClock},
    .dhhm = {38, 16},
};

}  // namespace phone::parsers
