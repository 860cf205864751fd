// The Bell SSU-12 exchanges.
#include "parsers/handlers.h"

namespace phone::parsers {

// T8123 231125 2213 01012345678       12345  65
const Layout handle_BELLSSU_12{
    .marker = "T",
    .window = {0, 45},
    .minimum = 17,
    .fjh = {2, 4},
    .date = {{7, 6}, dateForm(u"yyMMdd", always2000s)},
    .start = {{14, 4}, timeForm(u"hhmm")},
    .duration = {{37, 5}, secondsFromText},
    .dhhm = {19, 16},
    .zjh = {44, 2},
};

// START          231125 2213   8123     01012345678      12345
const Layout handle_BELLSSU_12B{
    .marker = "START",
    .window = {0, 61},
    .minimum = 51,
    .fjh = {30, 4},
    .date = {{16, 6}, dateForm(u"yyMMdd", always2000s)},
    .start = {{23, 4}, timeForm(u"hhmm")},
    .duration = {{56, 5}, secondsFromText},
    .dhhm = {39, 16},
};

}  // namespace phone::parsers
