// The billing switches: which company serves each class of call, and which of a company's calls take the second rate.
#pragma once

#include <array>

#include "core/site.h"

namespace phone::rates {

// For local, domestic and international calls, in this order.
template <class T>
using ByClass = std::array<T, 3>;

struct Switches {
    ByClass<QString> defaultCompanies;  // items of a company list
    int company;                        // whose second rates these are
    ByClass<QString> secondRates;       // 是 or 否
};

ByClass<int> defaultCompanies(const Site& site);
// Nothing for a company that has no switches stored.
std::optional<ByClass<QString>> secondRatesOf(Database& db, int company);

// They hold from the next call on.
void saveSwitches(Site& site, const Switches& switches);

}  // namespace phone::rates
