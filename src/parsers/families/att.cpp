// The AT&T and Lucent (朗讯) exchanges.
#include "parsers/handlers.h"

namespace phone::parsers {

// 2213 1234        6501012345678      8123                                         112523
const Layout handle_ATT{
    .marker = " ",
    .window = {-4, 87},
    .minimum = 61,
    .fjh = {37, 5},
    .date = {{82, 6}, dateForm(u"MMddyy", always2000s)},
    .start = {{1, 4}, timeForm(u"hhmm")},
    .duration = {{6, 4}, durationForm(u"mmss")},
    .dhhm = {20, 16},
    .zjh = {18, 2},
};

//   11/25/23 14:03 01012345678         00:02:05   65   8123
const Layout handle_ATTB{
    .marker = "/",
    .window = {-4, 73},
    .minimum = 51,
    .fjh = {54, 4},
    .date = {{3, 8}, dateForm(u"MM:dd:yy", always2000s)},
    .start = {{12, 5}, timeFromHourMinute},
    .duration = {{38, 8}, secondsFromClock},
    .dhhm = {18, 18},
    .zjh = {49, 2},
};

// Known only by the blank between its end time and its duration.
// 2213 1234           01012345678     8123
const Layout handle_ATTG3i{
    .marker = " ",
    .window = {-4, 75},
    .minimum = 41,
    .consume = 74,
    .fjh = {37, 5},
    .end = {{1, 4}, timeForm(u"hhmm")},
    .duration = {{6, 4}, durationForm(u"hmmt")},
    .dhhm = {21, 15},
    .warns = false,
};

// C 11/25/23 14:03 01012345678         00:02:05   654 8123
const Layout handle_Merlin{
    .marker = "C",
    .window = {0, 57},
    .minimum = 41,
    .fjh = {53, 4},
    .date = {{3, 8}, dateForm(u"MM:dd:yy", always2000s)},
    .start = {{12, 5}, timeFromHourMinute},
    .duration = {{38, 8}, secondsFromClock},
    .dhhm = {18, 18},
    .zjh = {49, 3},
};

}  // namespace phone::parsers
