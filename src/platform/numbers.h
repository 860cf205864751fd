// Reading numbers from text, and the rounding that every charge relies on: halves go to the even neighbour.
#pragma once

#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace phone {

double roundHalfEven(double value);
float roundToCents(float amount);
// The number that the shortest text of `value` names, so that a rate read as 0.22f is stored as 0.22 and not as
// 0.2199999988, and one of 0.00583 keeps all its decimals.
double shortestDecimal(float value);

// An optionally signed decimal number with blanks around it; nothing for any other text.
std::optional<double> toNumber(QStringView text);
std::optional<float> toFloat(QStringView text);

// An amount typed as the program shows it, such as "1,000.00", without the commas that group its digits in threes. A
// text in which a comma stands anywhere else ("1,00") is returned as it is, for the checks to refuse it as no number.
QString withoutDigitGrouping(const QString& text);

// The rounded number, or nothing when `Integer` cannot hold it.
template <class Integer>
std::optional<Integer> toInteger(std::optional<double> number) {
    static_assert(sizeof(Integer) <= 4, "a double does not hold the limits of wider types exactly");
    using Limits = std::numeric_limits<Integer>;
    if (!number) return {};
    const double whole = roundHalfEven(*number);
    if (!(whole >= Limits::min() && whole <= Limits::max())) return {};
    return static_cast<Integer>(whole);
}

template <class Integer>
std::optional<Integer> toInteger(QStringView text) {
    return toInteger<Integer>(toNumber(text));
}

// A 16-bit whole number of 1 or more.
bool isPositiveInt(QStringView text);
// A single-precision number of 0 or more.
bool isNonNegative(QStringView text);

}  // namespace phone
