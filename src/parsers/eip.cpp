#include "parsers/eip.h"

#include "parsers/handlers.h"
#include "platform/numbers.h"

namespace phone {

QString eipFlag(QStringView record) {
    return parsers::Place{4, 1}.in(record).toString();
}

namespace parsers {
namespace {

// The seconds have three columns, and may carry a fraction.
std::optional<int> secondsWithFraction(QStringView field) {
    if (field.startsWith(u' ') && field.indexOf(u':') == 3) field = field.sliced(1);
    const auto minutes = durationForm(u"hh:mm:")(field);
    const auto seconds = toInteger<int>(field.mid(6));
    if (!minutes || !seconds || *seconds < 0 || *seconds > 999 || field.size() < 8) return {};
    return *minutes + *seconds;
}

}  // namespace

// HH 1 8001     12     1795101012345678     03/07/05 10:00:00 00:02:05
const Layout handle_EIP{
    .marker = "HH",
    .window = {0, 70},
    .minimum = 64,
    .consume = 30,
    .fjh = {6, 8},
    .date = {{43, 8}, dateForm(u"MM:dd:yy")},
    .start = {{52, 8}, timeFromText},
    .duration = {{61, 9}, secondsWithFraction},
    .dhhm = {22, 18},
    .zjh = {15, 6},
};

}  // namespace parsers
}  // namespace phone
