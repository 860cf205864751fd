// The makers of which one model, or one kind of record, is known.
#include "parsers/handlers.h"
#include "platform/text.h"

namespace phone::parsers {
namespace {

// 00:02;05, where the seconds may have one digit only
std::optional<int> secondsAroundSemicolon(QStringView field) {
    if (field.size() == 8 && !isDigit(field.back())) return durationForm(u"hh:mm:s")(field);
    return secondsFromClock(field);
}

}  // namespace

// 8123 65   01012345678                       11/25 14:03 00:02:05
const Layout handle_AX32{
    .marker = "/",
    .window = {-46, 65},
    .minimum = 61,
    .fjh = {1, 4},
    .date = {{45, 5}, dateFromMonthDay},
    .start = {{51, 5}, timeFromHourMinute},
    .duration = {{57, 8}, secondsFromClock},
    .dhhm = {11, 18},
    .zjh = {6, 2},
};

const Layout handle_PROTEL = like(handle_AX32, [](Layout& layout) { layout.window.length = 74; });

//  11/25         8123     6501012345678               14:03         00:02:05
const Layout handle_COMMEX{
    .marker = "/",
    .window = {-3, 77},
    .minimum = 51,
    .fjh = {16, 4},
    .date = {{2, 5}, dateFromMonthDay},
    .start = {{53, 5}, timeFromHourMinute},
    .duration = {{67, 8}, secondsFromClock},
    .dhhm = {27, 15},
    .zjh = {25, 2},
};

// 8123      65  01012345678                    14:03 00:02:05
const Layout handle_GIE{
    .marker = ":",
    .window = {-47, 77},
    .minimum = 59,
    .fjh = {1, 5},
    .start = {{46, 5}, timeFromHourMinute},
    .duration = {{52, 8}, secondsFromClock},
    .dhhm = {15, 18},
    .zjh = {11, 2},
};

// ST       8123   01012345678             2023-11-25 14:03:47      125
const Layout handle_HUAWEI{
    .marker = "ST",
    .window = {0, 70},
    .minimum = 66,
    .fjh = {10, 6},
    .date = {{41, 10}, dateForm(u"yyyy:MM:dd")},
    .start = {{52, 8}, timeFromText},
    .duration = {{61, 8}, secondsFromText},
    .dhhm = {17, 23},
};

//        8123      01012345678         12345 22h13 25/11
const Layout handle_jistel{
    .marker = "h",
    .window = {-45, 58},
    .minimum = 51,
    .fjh = {8, 4},
    .date = {{50, 5}, dateFromDayMonth},
    .start = {{44, 5}, timeFromHourMinute},
    .duration = {{38, 5}, secondsFromText},
    .dhhm = {18, 18},
};

//  11252213471234@8123   01012345678
const Layout handle_jsy2000{
    .marker = "@",
    .window = {-15, 35},
    .minimum = 26,
    .fjh = {17, 4},
    .date = {{2, 4}, dateForm(u"MMdd")},
    .start = {{6, 6}, timeForm(u"hhmmss")},
    .duration = {{12, 4}, durationForm(u"mmss")},
    .dhhm = {24, 12},
};

// Ext.8123                   01012345678              14:03  00:02:05
const Layout handle_OKICOM_SR{
    .marker = "Ext.",
    .window = {0, 68},
    .minimum = 67,
    .trimmed = true,
    .fjh = {5, 6},
    .start = {{53, 5}, timeFromHourMinute},
    .duration = {{60, 8}, secondsFromClock},
    .dhhm = {28, 18},
    .rejectWord = "/ID",
    .shows = Shows::RejectedAndShort,
};

// 2023/11/25  14:03 8123   CO     01012345678           00:02:05
const Layout handle_TL_T8321{
    .marker = "CO",
    .window = {-25, 69},
    .minimum = 63,
    .trimmed = true,
    .fjh = {19, 6},
    .date = {{1, 10}, dateForm(u"yyyy:MM:dd")},
    .start = {{13, 5}, timeFromHourMinute},
    .duration = {{55, 8}, secondsFromClock},
    .dhhm = {33, 18},
    .shows = Shows::RejectedAndShort,
};

//     8123 14:03  00:02;5            01012345678
const Layout handle_TOSHIBA_280{
    .marker = ";",
    .window = {-21, 78},
    .minimum = 39,
    .fjh = {5, 4},
    .start = {{10, 5}, timeFromHourMinute},
    .duration = {{17, 8}, secondsAroundSemicolon},
    .dhhm = {36, 24},
};

// EXT8123    65  11/25   10:13 PM   00:02:05   01012345678
const Layout handle_wx{
    .marker = "EXT",
    .window = {0, 72},
    .minimum = 47,
    .fjh = {4, 4},
    .date = {{16, 5}, dateFromMonthDay},
    .start = {{24, 8}, timeFrom12Hour(7)},
    .duration = {{35, 8}, secondsFromClock},
    .dhhm = {46, 15},
    .zjh = {12, 2},
};

}  // namespace phone::parsers
