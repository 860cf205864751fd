// An exact amount of yuan, counted in ten-thousandths, so that sums of any size keep their cents.
#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace phone {

class Money {
public:
    static constexpr qint64 unitsPerYuan = 10'000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units) { return Money{units}; }
    // Rounds to four decimals. Throws a Failure for what no bill could hold.
    static Money fromYuan(double yuan);
    // Nothing for a text that is no amount.
    static std::optional<Money> parse(QStringView text);

    constexpr qint64 units() const { return units_; }
    double yuan() const { return static_cast<double>(units_) / unitsPerYuan; }
    // Halves go to the even neighbour.
    Money rounded(int decimals = 2) const;

    QString text(int decimals = 2) const;         // 1234.50
    QString groupedText(int decimals = 2) const;  // 1,234.50
    QString plainText() const;                    // 1234.5

    Money& operator+=(Money other) { return *this = *this + other; }
    friend constexpr Money operator+(Money a, Money b) { return Money{a.units_ + b.units_}; }
    friend constexpr Money operator-(Money a, Money b) { return Money{a.units_ - b.units_}; }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    explicit constexpr Money(qint64 units) : units_{units} {}

    qint64 units_ = 0;
};

}  // namespace phone
