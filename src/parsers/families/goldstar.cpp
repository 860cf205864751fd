// The GoldStar exchanges.
#include "parsers/handlers.h"
#include "platform/text.h"

namespace phone::parsers {
namespace {

// With the letter in front, no rate would be found for the number.
void dropOutgoingMark(QStringView, Directory&, CallRecord& call) {
    if (call.dhhm.startsWith(u'O')) call.dhhm = trim(call.dhhm.sliced(1));
}

}  // namespace

// 0017  8123     12:34 11/25/23 14:03   O01012345678
const Layout handle_GOLDSTAR{
    .marker = "O",
    .framing = Framing::IndentedColumns,
    .window = {-38, 56},
    .minimum = 40,
    .trimmed = true,
    .fjh = {7, 4},
    .date = {{22, 8}, dateForm(u"MM:dd:yy")},
    .start = {{31, 5}, timeFromHourMinute},
    .duration = {{16, 5}, durationForm(u"mm:ss")},
    .dhhm = {39, 14},
    .refine = dropOutgoingMark,
};

// 812365 1:23:45 14:03 25/11/23   01012345678
const Layout handle_GOLDSTAR_616{
    .marker = ":",
    .window = {-8, 66},
    .minimum = 35,
    .fjh = {1, 4},
    .date = {{22, 8}, dateForm(u"dd:MM:yy", always2000s)},
    .start = {{16, 5}, timeFromHourMinute},
    .duration = {{8, 7}, durationForm(u"h:mm:ss")},
    .dhhm = {33, 20},
    .zjh = {5, 2},
};

}  // namespace phone::parsers
