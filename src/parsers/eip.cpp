#include "parsers/eip.h"

#include "parsers/handlers.h"
#include "platform/text.h"

namespace phone {

QString eipFlag(QStringView record) {
    return parsers::Place{4, 1}.in(record).toString();
}

namespace parsers {
namespace {

// The seconds have three columns, and may carry a fraction.
std::optional<int> secondsWithFraction(QStringView field) {
    QString text = trim(field);
    if (text.size() > 1 && !isDigit(text[1])) text.prepend(u'0');
    const bool cutShort = text.size() < 8 && !field.endsWith(u' ');
    const auto minutes = durationForm(u"hh:mm:*")(text);
    const auto seconds = secondsFromText(text.mid(6, 3));
    if (!minutes || !seconds || cutShort) return {};
    return *minutes + *seconds;
}

}  // namespace

// HH 1 8001     12     1795101012345678     03/07/05 10:00:00 00:02:05
const Layout handle_EIP{
    .marker = "HH",
    .window = {0, 70},
    .minimum = 64,
    .fjh = {6, 8},
    .date = {{43, 8}, dateForm(u"MM:dd:yy")},
    .start = {{52, 8}, timeFromText},
    .duration = {{61, 9}, secondsWithFraction},
    .dhhm = {22, 18},
    .zjh = {15, 6},
};

}  // namespace parsers
}  // namespace phone
