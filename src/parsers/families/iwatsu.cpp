// The Iwatsu (岩通) exchanges.
#include "parsers/handlers.h"

namespace phone::parsers {
namespace {

// 3'07, or 187
std::optional<int> secondsAroundApostrophe(QStringView field) {
    const qsizetype at = field.indexOf(u'\'');
    return at < 0 ? secondsFromText(field) : secondsFromMinSec(field.first(at), field.sliced(at + 1));
}

}  // namespace

// 11/25   14:03  8123           1234'56      01012345678
const Layout handle_DT2464{
    .marker = "/",
    .window = {-2, 59},
    .minimum = 45,
    .fjh = {16, 6},
    .date = {{1, 5}, dateFromMonthDay},
    .start = {{9, 5}, timeFromHourMinute},
    .duration = {{31, 7}, secondsAroundApostrophe},
    .dhhm = {44, 16},
};

//      11/25   14:03   8123   654     12' 34  01012345678
const Layout handle_DT_ADIX{
    .marker = "/",
    .window = {-7, 80},
    .minimum = 47,
    .fjh = {22, 4},
    .date = {{6, 5}, dateFromMonthDay},
    .start = {{14, 5}, timeFromHourMinute},
    .duration = {{37, 6}, durationForm(u"mm??ss")},
    .dhhm = {45, 24},
    .zjh = {29, 3},
};

//      65* 8123 14:03    12:34             01012345678
const Layout handle_DT_ADIXM{
    .marker = "*",
    .window = {-7, 80},
    .minimum = 53,
    .fjh = {10, 4},
    .start = {{15, 5}, timeFromHourMinute},
    .duration = {{24, 5}, durationForm(u"mm:ss")},
    .dhhm = {42, 20},
    .zjh = {6, 2},
};

}  // namespace phone::parsers
