#include "rates/rules/discounts.h"

#include <cmath>

#include "rates/rules/fields.h"

namespace phone::rates {
namespace {

constexpr int secondsPerDay = 24 * 3600;
// Sorts the date rows behind the weekdays.
constexpr int dateRowSeq = 90;

void checkBands(const Input& input) {
    checkInput(input, {{"zjds", isCode(1, mostBands), "折价段数有误！"}});
    int covered = 0;
    QTime lastEnd{0, 0};
    for (int n = 1; n <= codeOf(input["zjds"]); ++n) {
        const BandColumns band{n};
        const QTime start = toTime(input[band.start]), end = toTime(input[band.end]);
        if (start < lastEnd) throw Refusal{QString{"起始时间%1应大于结束时间%2！"}.arg(n).arg(n - 1)};
        if (end < start) throw Refusal{QString{"结束时间%1应大于起始时间%1！"}.arg(n)};
        const double factor = toNumber(input[band.factor]).value_or(-1);
        if (factor < 0 || factor > 1) throw Refusal{QString{"折价率%1有误！"}.arg(n)};
        covered += start.secsTo(end);
        lastEnd = end;
    }
    // The last band can end at 23:59:59 at the latest.
    if (covered < secondsPerDay - 1) throw Refusal{"时间总长不到24小时，请检查！"};
}

// What adding and updating both write. Bands that are not in use are stored too, but for a factor that is no number.
Database::Columns checkedColumns(const DiscountTable& table, const Input& input) {
    checkBands(input);
    Database::Columns columns{{"zjds", codeOf(input["zjds"])}};
    for (int n = 1; n <= mostBands; ++n) {
        const BandColumns band{n};
        columns.emplace_back(band.start, toTime(input[band.start]));
        columns.emplace_back(band.end, toTime(input[band.end]));
        if (const auto factor = toFactor(input[band.factor])) columns.emplace_back(band.factor, *factor);
    }
    if (table.hasCategory) {
        checkInput(input, {categoryCheck("折价类别")});
        columns.emplace_back("nb", codeOf(input["nb"]));
    }
    return columns;
}

Refusal wrongDay() {
    return Refusal{"时间有误！"};
}

QDate dateThisYear(const Clock& clock, const Input& input) {
    const QDate picked = toDate(input["zjrq"]);
    const QDate date{clock.today().year(), picked.month(), picked.day()};
    // The 29th of February, in a year without one: no call would ever get that discount.
    if (!date.isValid()) throw wrongDay();
    return date;
}

// With two rows for one day, chance would decide which of them prices a call. `column` is the date or the weekday.
void checkDayIsFree(Database& db, const DiscountTable& table, const QString& column, const Value& day,
                    const Value& company, const Input& input) {
    const QString sql = QString{"select 1 from %1 where %2 = ? and id = ?"}.arg(table.name, column);
    const bool taken = table.hasCategory ? db.exists(sql + " and nb = ?", day, company, codeOf(input["nb"]))
                                         : db.exists(sql, day, company);
    if (taken) throw Refusal{"您所输入的日期已存在，请重新输入！"};
}

}  // namespace

BandColumns::BandColumns(int number)
    : start{"qssj" + QString::number(number)},
      end{"jssj" + QString::number(number)},
      factor{"zjl" + QString::number(number)} {}

bool isWeekdayRow(const Record& row) {
    return isFilled(row["zjxq"].text());
}

std::optional<Money> toFactor(const QString& text) {
    const auto factor = Money::parse(text);
    if (!factor) return {};
    // Four decimals turn 0.12501 into 0.1250, a half that would go down to the even 0.12: the digits beyond the fourth
    // decide. A typed half such as 0.125 differs from it only in the last bits of the number, and goes to the even.
    const qint64 units = factor->units();
    constexpr qint64 half = Money::unitsPerYuan / 200;
    if (std::abs(units % (2 * half)) == half) {
        const double beyond = *toNumber(text) * Money::unitsPerYuan - static_cast<double>(units);
        if (std::abs(beyond) > 0.001) return Money::fromUnits(beyond > 0 ? units + half : units - half);
    }
    return factor->rounded();
}

RowQuery discountRows(const DiscountTable& table, int company) {
    return {.from = table.name,
            .where = "id = ?",
            .values = {company},
            .order = table.hasCategory ? "nb, seq, zjrq" : "seq, zjrq"};
}

void addDiscount(Site& site, const DiscountTable& table, const Input& input) {
    Database::Columns columns = checkedColumns(table, input);
    checkInput(input, {companyCheck()});
    const int company = codeOf(input["id"]);
    const QDate date = dateThisYear(site.clock, input);
    columns.insert(columns.end(), {{"zjxq", ""}, {"zjrq", date}, {"seq", dateRowSeq}, {"id", company}});

    Transaction change{site.db};
    checkDayIsFree(site.db, table, "zjrq", date, company, input);
    site.db.insert(table.name, columns);
    site.log("增加话费折扣");
    change.commit();
}

void updateDiscount(Site& site, const DiscountTable& table, qint64 key, const Input& input) {
    Database::Columns columns = checkedColumns(table, input);

    Transaction change{site.db};
    const Record before = site.db.row(table.name, key);
    const bool changesCategory = table.hasCategory && before["nb"].as<int>() != codeOf(input["nb"]);
    if (isWeekdayRow(before)) {
        if (input["zjxq"] == onADate) throw wrongDay();
        if (changesCategory) checkDayIsFree(site.db, table, "zjxq", before["zjxq"], before["id"], input);
    } else {
        const QDate date = dateThisYear(site.clock, input);
        if (changesCategory || dateText(date) != before["zjrq"].text()) {
            checkDayIsFree(site.db, table, "zjrq", date, before["id"], input);
        }
        columns.emplace_back("zjrq", date);
    }
    site.db.update(table.name, key, columns);
    site.log("更新话费折扣");
    change.commit();
}

void deleteDiscount(Site& site, const DiscountTable& table, qint64 key) {
    Transaction change{site.db};
    site.db.remove(table.name, key);
    site.log("删除话费折扣");
    change.commit();
}

}  // namespace phone::rates
