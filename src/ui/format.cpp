#include "ui/format.h"

namespace phone::ui {

QString formatValue(const Value& value, QStringView pattern) {
    if (pattern.isEmpty()) return value.text();
    const qsizetype last = pattern.lastIndexOf(u'0');
    if (last < 0) return pattern.toString();
    const auto amount = value.as<Money>();
    if (!amount) return value.text();

    const bool grouped = pattern.contains(u'#');
    const qsizetype first = pattern.indexOf(grouped ? u'#' : u'0');
    const qsizetype point = pattern.indexOf(u'.', first);
    const int decimals = point < 0 ? 0 : static_cast<int>(last - point);
    return pattern.first(first).toString() + (grouped ? amount->groupedText(decimals) : amount->text(decimals)) +
           pattern.sliced(last + 1).toString();
}

}  // namespace phone::ui
