#include "platform/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/text.h"

namespace phone {

double roundHalfEven(double value) {
    return std::nearbyint(value);
}

float roundToCents(float amount) {
    return static_cast<float>(roundHalfEven(double{amount} * 100) / 100);
}

double shortestDecimal(float value) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    double number = 0;
    std::from_chars(digits.data(), written.ptr, number);
    return number;
}

std::optional<double> toNumber(QStringView text) {
    text = trimView(text);
    // Qt would also take "inf", "nan" and line ends around the digits.
    if (!std::ranges::all_of(text, [](QChar c) { return isDigit(c) || QStringView{u"+-.eE"}.contains(c); })) return {};
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok) return {};
    return number;
}

QString withoutDigitGrouping(const QString& text) {
    // One to three digits, then groups of three, then the decimals if any.
    static const QRegularExpression grouped{R"(^ *[+-]?[0-9]{1,3}(,[0-9]{3})+(\.[0-9]*)? *$)"};
    return grouped.match(text).hasMatch() ? QString{text}.remove(u',') : text;
}

std::optional<float> toFloat(QStringView text) {
    const auto number = toNumber(text);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return {};
    return static_cast<float>(*number);
}

bool isPositiveInt(QStringView text) {
    return toInteger<qint16>(text).value_or(0) >= 1;
}

bool isNonNegative(QStringView text) {
    return toFloat(text).value_or(-1) >= 0;
}

}  // namespace phone
