// The meters of direct lines (直线机费).
#include "parsers/handlers.h"

namespace phone::parsers {
namespace {

bool hasSecondDash(QStringView record) {
    return Place{6, 1}.in(record) == u"-";
}

}  // namespace

// 23-11-25 14:03 812  12:34       01012345678
const Layout handle_ZXJF{
    .marker = "-",
    .window = {-2, 56},
    .minimum = 33,
    .signature = hasSecondDash,
    .fjh = {16, 3},
    .date = {{1, 8}, dateForm(u"yy:MM:dd")},
    .start = {{10, 5}, timeFromHourMinute},
    .duration = {{21, 5}, durationForm(u"mm:ss")},
    .dhhm = {33, 16},
    .accessCode = {16, 3},
};

// The number begins inside the duration, so the duration's middle column is the number's first digit and not read.
// 23;11;25 14:03  812312:3401012345678
// 24;03;09 14:05  81230201012345678
const Layout handle_ZXJF_1{
    .marker = ";",
    .window = {-2, 78},
    .minimum = 39,
    .fjh = {17, 4},
    .date = {{1, 8}, dateForm(u"yy:MM:dd")},
    .start = {{10, 5}, timeFromHourMinute},
    .duration = {{21, 5}, durationForm(u"mm?ss")},
    .dhhm = {23, 24},
};

}  // namespace phone::parsers
