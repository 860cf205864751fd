// The Nitsuko (日通工) exchanges.
#include "parsers/access_code.h"
#include "parsers/handlers.h"

namespace phone::parsers {
namespace {

// The bill of whoever keyed the code shows the telephone that the call was made from.
void noteTelephoneUsed(QStringView record, Directory&, CallRecord& call) {
    if (call.password != blankCode) call.dhhm += ' ' + handle_RTG_824.fjh.textIn(record);
}

}  // namespace

//     25/11     14:03:47  65  00:02:05 8123  01012345678
const Layout handle_Nitsuko_200{
    .marker = "/",
    .window = {-6, 76},
    .minimum = 42,
    .fjh = {38, 4},
    .date = {{5, 5}, dateFromDayMonth},
    .start = {{15, 8}, timeForm(u"hh:mm:ss")},
    .duration = {{29, 8}, secondsFromClock},
    .dhhm = {44, 18},
    .zjh = {25, 2},
};

//          14:03 LINE  65   00:02:05 8123 01012345678
const Layout handle_Nitsuko_288{
    .marker = "LINE",
    .window = {-15, 79},
    .minimum = 42,
    .fjh = {36, 4},
    .start = {{10, 5}, timeFromHourMinute},
    .duration = {{27, 8}, secondsFromClock},
    .dhhm = {41, 16},
    .zjh = {22, 2},
};

// POT   14:03            00:02:05 8123       01012345678
const Layout handle_Nitsuko_UXE_II{
    .marker = "POT",
    .window = {0, 70},
    .minimum = 45,
    .fjh = {33, 8},
    .end = {{7, 5}, timeFromHourMinute},
    .duration = {{24, 8}, secondsFromClock},
    .dhhm = {44, 18},
};

// 14:03 LINE       00:02:05 8123      01012345678
const Layout handle_NitsukoUx_E328{
    .marker = "LINE",
    .window = {-6, 61},
    .minimum = 39,
    .fjh = {27, 5},
    .end = {{1, 5}, timeFromHourMinute},
    .duration = {{18, 8}, secondsFromClock},
    .dhhm = {37, 18},
};

// OTG  25/11/23  14:03:47  65  00:02:05 8123  01012345678                 97
const Layout handle_RTG_824{
    .marker = "OTG",
    .framing = Framing::IndentedColumns,
    .window = {0, 78},
    .minimum = 41,
    .trimmed = true,
    .fjh = {39, 4},
    .date = {{6, 8}, dateForm(u"dd:MM:yy")},
    .start = {{16, 8}, timeFromText},
    .duration = {{30, 8}, secondsFromClock},
    .dhhm = {45, 18},
    .zjh = {26, 2},
    .accessCode = {73, 2},
    .refine = noteTelephoneUsed,
};

}  // namespace phone::parsers
