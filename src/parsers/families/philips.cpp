// The Philips and Sopho exchanges. Most are found by the point of the charge that they print last.
#include "parsers/handlers.h"

namespace phone::parsers {

//         8123 01012345678          231125 2213 123456           .
const Layout handle_PHILIPS256{
    .marker = ".",
    .window = {-63, 73},
    .minimum = 57,
    .fjh = {9, 4},
    .date = {{35, 6}, dateForm(u"yyMMdd")},
    .start = {{42, 5}, timeForm(u"hhmm*")},
    .duration = {{47, 6}, durationForm(u"hhmmss")},
    .dhhm = {14, 20},
};

//       8123 01012345678          231125 2213 123456          .
const Layout handle_PHILIPS500{
    .marker = ".",
    .window = {-60, 66},
    .minimum = 57,
    .fjh = {7, 4},
    .date = {{33, 6}, dateForm(u"yyMMdd")},
    .start = {{40, 4}, timeForm(u"hhmm")},
    .duration = {{45, 6}, durationForm(u"hhmmss")},
    .dhhm = {12, 18},
};

//                          8123         01012345678            231125 2213 123456           .
const Layout handle_SOPHO_2500{
    .marker = ".",
    .window = {-90, 95},
    .minimum = 61,
    .fjh = {26, 4},
    .date = {{62, 6}, dateForm(u"yyMMdd", always2000s)},
    .start = {{69, 4}, timeForm(u"hhmm")},
    .duration = {{74, 6}, durationForm(u"hhmmss")},
    .dhhm = {39, 18},
};

// 0  000    8123                      01012345678            231125 2213 123456
const Layout handle_SOPHO_IS3030{
    .marker = "0  000",
    .window = {0, 77},
    .minimum = 77,
    .fjh = {11, 8},
    .date = {{60, 6}, dateForm(u"yyMMdd", 50)},
    .start = {{67, 4}, timeForm(u"hhmm")},
    .duration = {{72, 6}, durationForm(u"hhmmss")},
    .dhhm = {37, 18},
};

//      8123 01012345678          231125 2213 123456          .
const Layout handle_SOPHO_S250{
    .marker = ".",
    .window = {-59, 65},
    .minimum = 61,
    .fjh = {6, 4},
    .date = {{32, 6}, dateForm(u"yyMMdd", 50)},
    .start = {{39, 4}, timeForm(u"hhmm")},
    .duration = {{44, 6}, secondsFromText},
    .dhhm = {11, 18},
};

}  // namespace phone::parsers
