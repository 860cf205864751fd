// The discount tables: a row divides one company's weekday, or one date, into up to four bands with a factor each.
// The weekday rows come with the database and are only edited; date rows are added and deleted too.
#pragma once

#include "core/site.h"
#include "platform/input.h"
#include "platform/row_set.h"

namespace phone::rates {

struct DiscountTable {
    const char* name;
    bool hasCategory;
};

inline constexpr DiscountTable domesticDiscounts{"zjgnb", false};
inline constexpr DiscountTable internationalDiscounts{"zjgjb", true};

inline constexpr int mostBands = 4;
// The choice of day that stands for a date, as against a weekday.
inline constexpr char onADate[] = "具体日期";

// The columns of band `number`, counted from 1.
struct BandColumns {
    explicit BandColumns(int number);

    QString start;
    QString end;
    QString factor;
};

bool isWeekdayRow(const Record& row);
// A factor is kept to two decimals. Nothing for a text that is no number.
std::optional<Money> toFactor(const QString& text);

RowQuery discountRows(const DiscountTable& table, int company);

// Of the date in the input only the month and the day count: the year is the current one.
void addDiscount(Site& site, const DiscountTable& table, const Input& input);
void updateDiscount(Site& site, const DiscountTable& table, qint64 key, const Input& input);
void deleteDiscount(Site& site, const DiscountTable& table, qint64 key);

}  // namespace phone::rates
