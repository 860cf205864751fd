#include "platform/money.h"

#include "platform/failure.h"
#include "platform/numbers.h"

namespace phone {
namespace {

// Up to here the REAL columns of the database hold four decimals exactly.
constexpr double largestAmount = 1e11;

bool isAmount(double yuan) {
    return std::abs(yuan) <= largestAmount;
}

qint64 unitsOfLastDecimal(int decimals) {
    qint64 units = Money::unitsPerYuan;
    for (int i = 0; i < decimals && units > 1; ++i) units /= 10;
    return units;
}

}  // namespace

Money Money::fromYuan(double yuan) {
    if (!isAmount(yuan)) throw Failure{QString{"金额超出范围：%1"}.arg(yuan)};
    return Money{static_cast<qint64>(roundHalfEven(yuan * unitsPerYuan))};
}

std::optional<Money> Money::parse(QStringView text) {
    const auto yuan = toNumber(text);
    if (!yuan || !isAmount(*yuan)) return {};
    return fromYuan(*yuan);
}

Money Money::rounded(int decimals) const {
    const qint64 step = unitsOfLastDecimal(decimals);
    qint64 steps = std::abs(units_) / step;
    const qint64 twiceTheRest = std::abs(units_) % step * 2;
    if (twiceTheRest > step || (twiceTheRest == step && steps % 2 == 1)) ++steps;
    return Money{(units_ < 0 ? -steps : steps) * step};
}

QString Money::text(int decimals) const {
    const qint64 units = rounded(decimals).units_;
    QString text = (units < 0 ? "-" : "") + QString::number(std::abs(units) / unitsPerYuan);
    if (decimals > 0)
        text += '.' + QString::number(std::abs(units) % unitsPerYuan).rightJustified(4, '0').left(decimals);
    return text;
}

QString Money::groupedText(int decimals) const {
    QString grouped = text(decimals);
    const qsizetype firstDigit = grouped.startsWith('-') ? 1 : 0;
    const qsizetype point = decimals > 0 ? grouped.indexOf('.') : grouped.size();
    for (qsizetype at = point - 3; at > firstDigit; at -= 3) grouped.insert(at, ',');
    return grouped;
}

QString Money::plainText() const {
    int decimals = 0;
    while (rounded(decimals) != *this) ++decimals;
    return text(decimals);
}

}  // namespace phone
