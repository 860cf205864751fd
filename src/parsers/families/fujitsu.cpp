// The Fujitsu exchanges, which print no date.
#include "parsers/handlers.h"

namespace phone::parsers {

//    14:03 00:02:05 ST 8123    65    01012345678
const Layout handle_FUJITSU_E_600{
    .marker = "ST",
    .window = {-18, 73},
    .minimum = 48,
    .fjh = {22, 4},
    .start = {{4, 5}, timeFromHourMinute},
    .duration = {{10, 8}, secondsFromClock},
    .dhhm = {36, 23},
    .zjh = {30, 2},
};

//        14:03 00:02:05 ST 8123    65    01012345678
const Layout handle_FUJITSU_E_630{
    .marker = "ST",
    .window = {-22, 61},
    .minimum = 48,
    .fjh = {26, 4},
    .start = {{8, 5}, timeFromHourMinute},
    .duration = {{14, 8}, secondsFromClock},
    .dhhm = {40, 22},
    .zjh = {34, 2},
};

// 14:03 00:02.05    8123         01012345678
const Layout handle_FUJITSU_E_650{
    .marker = ".",
    .window = {-11, 54},
    .minimum = 54,
    .fjh = {19, 5},
    .end = {{1, 5}, timeFromHourMinute},
    .duration = {{7, 8}, secondsFromClock},
    .dhhm = {32, 23},
};

}  // namespace phone::parsers
