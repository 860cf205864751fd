// A tab that keeps the local, the domestic or the international rates of one company at a time.
#pragma once

#include "rates/company_selector.h"
#include "rates/rules/rate_tables.h"
#include "rates/tabs.h"

namespace phone::rates {

class RateTab : public ui::RecordEditor {
public:
    static RateTab* local(Site& site);
    static RateTab* longDistance(Site& site, Distance distance, std::function<void()> openBatchChange);

    // Forgets the search, and loads all rows of the company.
    void refresh();

private:
    struct Look;
    RateTab(Site& site, const RateTable& table, const Look& look);

    CompanySelector* selector_;
    // Stays in force when the company changes, and after every change of a row.
    std::optional<RateSearch> search_;
};

}  // namespace phone::rates
