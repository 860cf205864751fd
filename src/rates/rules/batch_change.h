// Giving many long-distance rows the same rates and periods at once.
#pragma once

#include <array>

#include "core/site.h"

namespace phone::rates {

struct BatchChange {
    enum class Numbers { Mobile, Domestic, International };
    struct Pair {
        QString rate;
        QString period;
    };

    // The first, the later and the IP period; nothing for one that stays as it is.
    std::array<std::optional<Pair>, 3> pairs;
    Numbers numbers = Numbers::Mobile;
    QString codeStart;  // empty for any code
    int company = 0;    // 0 for all of them, -1 for a text that names none
};

void changeRates(Site& site, const BatchChange& batch);

}  // namespace phone::rates
