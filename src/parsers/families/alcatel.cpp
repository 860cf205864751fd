// The Alcatel exchanges.
#include "parsers/handlers.h"

namespace phone::parsers {
namespace {

// 2mn05
std::optional<int> secondsAroundMn(QStringView field) {
    const qsizetype at = field.indexOf(u"mn");
    if (at < 0) return {};
    return secondsFromMinSec(field.first(at), field.mid(at + 2, 2));
}

}  // namespace

// Prints neither date nor time.
//                  8123 => 01012345678.             2mn05                    65
const Layout handle_ALCATEL_2506{
    .marker = "=>",
    .window = {-22, 79},
    .minimum = 56,
    .fjh = {18, 5},
    .duration = {{46, 10}, secondsAroundMn},
    .dhhm = {26, 20, u'.'},
    .zjh = {76, 2},
};

//    8123     6525/11/23 14:03 00:02:05             01012345678.
const Layout handle_ALCATEL_4200{
    .marker = "/",
    .window = {-16, 77},
    .minimum = 46,
    .fjh = {4, 4},
    .date = {{15, 8}, dateForm(u"dd:MM:yy", always2000s)},
    .start = {{24, 5}, timeFromHourMinute},
    .duration = {{30, 8}, secondsFromClock},
    .dhhm = {51, 27, u'.'},
    .zjh = {13, 2},
};

// |8123      01012345678          25.11.23 14:03 123'45                        65|
const Layout handle_ALCATEL_4300{
    .marker = "|",
    .window = {0, 80},
    .minimum = 51,
    .fjh = {2, 4},
    .date = {{33, 8}, dateForm(u"dd:MM:yy", always2000s)},
    .start = {{42, 5}, timeFromHourMinute},
    .duration = {{48, 6}, durationForm(u"mmm:ss")},
    .dhhm = {12, 19},
    .zjh = {78, 2},
};

// |8123      01012345678                2311252213  00:02:05                   65|
const Layout handle_ALCATEL_4400{
    .marker = "|",
    .window = {0, 80},
    .minimum = 51,
    .fjh = {2, 4},
    .date = {{39, 6}, dateForm(u"yyMMdd", always2000s)},
    .start = {{45, 4}, timeForm(u"hhmm")},
    .duration = {{51, 8}, secondsFromClock},
    .dhhm = {12, 19},
    .zjh = {78, 2},
};

}  // namespace phone::parsers
