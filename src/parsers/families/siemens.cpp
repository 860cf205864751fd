// The Siemens exchanges.
#include "parsers/handlers.h"

namespace phone::parsers {
namespace {

bool isOutgoing(QStringView record) {
    return Place{64, 1}.in(record) == u"2";
}

}  // namespace

// 25/11/23  14:03:47  00:02:05  8123  01012345678
const Layout handle_SIEMENS{
    .marker = "/",
    .window = {-2, 70},
    .minimum = 38,
    .fjh = {31, 5},
    .date = {{1, 8}, dateForm(u"dd:MM:yy")},
    .start = {{11, 8}, timeFromText},
    .duration = {{21, 8}, secondsFromClock},
    .dhhm = {37, 18},
};

const Layout handle_SIEMENS2 = like(handle_SIEMENS, [](Layout& layout) {
    layout.window = {-2, 74};
    layout.minimum = 74;
    layout.fjh = {32, 4};
});

const Layout handle_SIEMENS130 = like(handle_SIEMENS2, [](Layout& layout) {
    layout.window = {-2, 69};
    layout.minimum = 66;
});

// 25.11.23 14:03:47 65 8123      00:02:05 01012345678
const Layout handle_SIEMENS_308{
    .marker = ".",
    .window = {-2, 79},
    .minimum = 43,
    .fjh = {22, 4},
    .date = {{1, 8}, dateForm(u"dd:MM:yy", always2000s)},
    .start = {{10, 8}, timeForm(u"hh:mm:ss")},
    .duration = {{32, 8}, secondsFromClock},
    .dhhm = {41, 18},
    .zjh = {19, 2},
};

// 25.11.23 14:03:47  65   8123       00:02:05 01012345678
const Layout handle_SIEMENS_315{
    .marker = ".",
    .window = {-2, 60},
    .minimum = 46,
    .trimmed = true,
    .fjh = {25, 4},
    .date = {{1, 8}, dateForm(u"dd:MM:yy")},
    .start = {{10, 8}, timeFromText},
    .duration = {{36, 8}, secondsFromClock},
    .dhhm = {45, 15},
    .zjh = {20, 2},
};

// 25.11.23 14:03:47 65 8123     00:02:05 01012345678
const Layout handle_SIEMENS_316{
    .marker = ".",
    .window = {-2, 74},
    .minimum = 43,
    .fjh = {22, 4},
    .date = {{1, 8}, dateForm(u"dd:MM:yy", always2000s)},
    .start = {{10, 8}, timeForm(u"hh:mm:ss")},
    .duration = {{31, 8}, secondsFromClock},
    .dhhm = {40, 18},
    .zjh = {19, 2},
};

// 25.11.2314:03:47     8123     00:02:0501012345678
const Layout handle_SIEMENS_318{
    .marker = ".",
    .window = {-2, 76},
    .minimum = 40,
    .trimmed = true,
    .fjh = {22, 5},
    .date = {{1, 8}, dateForm(u"dd:MM:yy")},
    .start = {{9, 8}, timeFromText},
    .duration = {{31, 8}, secondsFromClock},
    .dhhm = {39, 18},
    .shows = Shows::RejectedAndShort,
};

// 25.11.23 14:03:47    8123        00:02:05 01012345678          2
const Layout handle_SIEMENS_348{
    .marker = ".",
    .window = {-2, 65},
    .minimum = 65,
    .fjh = {22, 4},
    .date = {{1, 8}, dateForm(u"dd:MM:yy", 71)},
    .start = {{10, 8}, timeFromText},
    .duration = {{34, 8}, secondsFromClock},
    .dhhm = {43, 18},
    .accepts = isOutgoing,
    .shows = Shows::Rejected,
};

// 25.11.23 14:03:47    8123        00:02:05 01012345678
const Layout handle_Siemens_HICOM_100E{
    .marker = ".",
    .window = {-2, 77},
    .minimum = 44,
    .trimmed = true,
    .fjh = {22, 6},
    .date = {{1, 8}, dateForm(u"dd:MM:yy")},
    .start = {{10, 8}, timeFromText},
    .duration = {{34, 8}, secondsFromClock},
    .dhhm = {43, 18},
    .shows = Shows::RejectedAndShort,
};

// *2023 11-25   8123 01012345678       14:03:47            00:02:05
const Layout handle_Siemens_HICOM_300{
    .marker = "*",
    .window = {0, 66},
    .minimum = 61,
    .trimmed = true,
    .fjh = {15, 4},
    .date = {{2, 10}, dateForm(u"yyyy?MM:dd")},
    .start = {{38, 8}, timeFromText},
    .duration = {{58, 8}, secondsFromClock},
    .dhhm = {20, 16},
    .shows = Shows::RejectedAndShort,
};

// ~~~       8123    01012345678           00:02:05 2023/11/25 14:03:47                                      #
const Layout handle_hicom_330e{
    .marker = "~~~",
    .framing = Framing::IndentedColumns,
    .window = {0, 107},
    .minimum = 91,
    .trimmed = true,
    .fjh = {11, 4},
    .date = {{50, 10}, dateForm(u"yyyy:MM:dd")},
    .start = {{61, 8}, timeFromText},
    .duration = {{41, 8}, secondsFromClock},
    .dhhm = {19, 18},
};

// 2023-11-25 22.13.47 00:02:05   8123 01012345678
const Layout handle_Siemens_HICOM_382{
    .marker = "-",
    .window = {-4, 53},
    .minimum = 39,
    .fjh = {32, 4},
    .date = {{1, 10}, dateForm(u"yyyy:MM:dd")},
    .start = {{12, 8}, timeForm(u"hh:mm:ss")},
    .duration = {{21, 8}, secondsFromClock},
    .dhhm = {37, 16},
};

}  // namespace phone::parsers
