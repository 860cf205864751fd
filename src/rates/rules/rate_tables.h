// The local, domestic and international rates: one row for each number prefix and company.
#pragma once

#include "core/site.h"
#include "platform/input.h"
#include "platform/row_set.h"

namespace phone::rates {

struct RateColumn {
    enum class Kind {
        Text,
        Mode,  // a digit, stored as text
        Rate,
        IpRate,  // unlike the others, not rounded to four decimals by an import
        Period,
        Category,
        Company
    };

    QString name;
    Kind kind;
};

struct RateTable {
    QString name;
    std::vector<RateColumn> columns;
    std::vector<Check> checks;
    QString logged;  // what the run log calls a row of it
};

const RateTable& localRates();
const RateTable& domesticRates();
const RateTable& internationalRates();

// The rows whose `column` begins with `start`, in whichever company is shown.
struct RateSearch {
    QString column;
    QString start;
};

// By the code if there is one, else by the area name; refused without either.
RateSearch searchFor(const Input& input);
RowQuery rateRows(const RateTable& table, int company, const std::optional<RateSearch>& search);

void addRate(Site& site, const RateTable& table, const Input& input);
void updateRate(Site& site, const RateTable& table, qint64 key, const Input& input);
void deleteRate(Site& site, const RateTable& table, qint64 key);

}  // namespace phone::rates
