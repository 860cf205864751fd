// The Ericsson exchanges. A record is known only by the blank between the end of its call and the duration.
#include "parsers/handlers.h"

namespace phone::parsers {

// 11252213 1234            01012345678                8123
const Layout handle_ERICSSON_150A{
    .marker = " ",
    .window = {-8, 57},
    .minimum = 57,
    .consume = 56,
    .fjh = {53, 5},
    .endDate = {{1, 4}, dateForm(u"MMdd")},
    .end = {{5, 4}, timeForm(u"hhmm")},
    .duration = {{10, 4}, durationForm(u"hmmt")},
    .dhhm = {26, 24},
    .warns = false,
};

// 11252213 1234               01012345678                8123
const Layout handle_ERICSSON_MD110{
    .marker = " ",
    .window = {-8, 65},
    .minimum = 56,
    .consume = 59,
    .fjh = {56, 6},
    .endDate = {{1, 4}, dateForm(u"MMdd")},
    .end = {{5, 4}, timeForm(u"hhmm")},
    .duration = {{10, 4}, durationForm(u"hmmt")},
    .dhhm = {29, 24},
    .warns = false,
};

}  // namespace phone::parsers
