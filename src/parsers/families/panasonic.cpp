// The Panasonic exchanges, which print a 12-hour clock.
#include <algorithm>

#include "parsers/access_code.h"
#include "parsers/handlers.h"
#include "platform/text.h"

namespace phone::parsers {
namespace {

// Where nobody keyed a code the exchange prints dots, which must not be taken for a code: the first new extension
// would be given it, and every later call without a code charged to that room.
Place keyedCode(Place columns) {
    return Place{[columns](QStringView record) -> std::optional<QStringView> {
        const QStringView code = columns.in(record);
        return std::ranges::any_of(code, isDigit) ? code : QStringView{};
    }};
}

}  // namespace

// 11/25/23  10:13PM 8123    01012345678                           00:02'059753
const Layout handle_Panasonic_Kx1232{
    .marker = "/",
    .window = {-2, 78},
    .minimum = 73,
    .trimmed = true,
    .fjh = {19, 5},
    .date = {{1, 8}, dateForm(u"MM:dd:yy")},
    .start = {{11, 7}, timeFrom12Hour(6)},
    .duration = {{65, 8}, secondsFromClock},
    .dhhm = {27, 18},
    .accessCode = keyedCode({73, 4}),
    .rejectWord = "incoming",
    .shows = Shows::RejectedAndShort,
};

// 11/25/23  10:13PM 8123    01012345678                           00:02'05
const Layout handle_Panasonic_TA30{
    .marker = "/",
    .window = {-2, 74},
    .minimum = 73,
    .trimmed = true,
    .fjh = {19, 4},
    .date = {{1, 8}, dateForm(u"MM:dd:yy", 71)},
    .start = {{11, 7}, timeFrom12Hour(6)},
    .duration = {{65, 8}, secondsFromClock},
    .dhhm = {27, 18},
};

// 11/25/23 10:13PM  8123    01012345678                    00:02'05
const Layout handle_Panasonic_TD88{
    .marker = "/",
    .window = {-2, 66},
    .minimum = 65,
    .trimmed = true,
    .fjh = {19, 5},
    .date = {{1, 8}, dateForm(u"MM:dd:yy")},
    .start = {{10, 7}, timeFrom12Hour(6)},
    .duration = {{58, 8}, secondsFromClock},
    .dhhm = {27, 18},
    .rejectWord = "incoming",
    .refine = withBlankCode,
    .shows = Shows::RejectedAndShort,
};

// 11/25/23 10:13 PM   8123         01012345678              00:02'05 9753
const Layout handle_Panasonic_TD510{
    .marker = "/",
    .window = {-2, 78},
    .minimum = 66,
    .trimmed = true,
    .fjh = {21, 5},
    .date = {{1, 8}, dateForm(u"MM:dd:yy")},
    .start = {{10, 8}, timeFrom12Hour(7)},
    .duration = {{59, 8}, secondsFromClock},
    .dhhm = {34, 18},
    .accessCode = keyedCode({68, 6}),
    .rejectWord = "I",
    .shows = Shows::RejectedAndShort,
};

// 11/25/23  10:13pm  8123   01012345678                           00:02'05
const Layout handle_Panasonic_TP22{
    .marker = "/",
    .window = {-2, 78},
    .minimum = 69,
    .trimmed = true,
    .fjh = {20, 4},
    .date = {{1, 8}, dateForm(u"MM:dd:yy", 71)},
    .start = {{11, 7}, timeFrom12Hour(6, "pm", "am")},
    .duration = {{65, 8}, secondsFromClock},
    .dhhm = {27, 18},
};

// 11/25/23 10:13PM       8123                 01012345678      00:02'05 9753
const Layout handle_Panasonic_TP310{
    .marker = "/",
    .window = {-2, 77},
    .minimum = 69,
    .trimmed = true,
    .fjh = {24, 4},
    .date = {{1, 8}, dateForm(u"MM:dd:yy", 71)},
    .start = {{10, 7}, timeFrom12Hour(6)},
    .duration = {{62, 8}, secondsFromClock},
    .dhhm = {45, 17},
    .accessCode = keyedCode({71, 6}),
};

}  // namespace phone::parsers
