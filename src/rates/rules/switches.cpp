#include "rates/rules/switches.h"

#include "platform/text.h"
#include "rates/rules/fields.h"

namespace phone::rates {
namespace {

// Where a row has been lost it is made again, or the operator's choice would be reported as stored and have no effect.
void storeRow(Database& db, int id, Database::Columns columns) {
    const Value key = db.value("select rowid from jfkgb where id = ?", id);
    if (key.isNull()) {
        columns.emplace_back("id", id);
        db.insert("jfkgb", columns);
    } else {
        db.update("jfkgb", key.integer(), columns);
    }
}

}  // namespace

ByClass<int> defaultCompanies(const Site& site) {
    return {site.companies.localCompany, site.companies.domesticCompany, site.companies.intlCompany};
}

std::optional<ByClass<QString>> secondRatesOf(Database& db, int company) {
    const auto row = db.first("select bddr, gndr, gjdr from jfkgb where id = ?", company);
    if (!row) return {};
    return ByClass<QString>{trim((*row)[0].text()), trim((*row)[1].text()), trim((*row)[2].text())};
}

void saveSwitches(Site& site, const Switches& switches) {
    for (const QString& text : switches.secondRates) checkInput({{"Rate", text}}, {secondRateCheck()});
    for (const QString& text : switches.defaultCompanies) checkInput({{"id", text}}, {companyCheck()});
    const auto& [bdgs, gngs, gjgs] = switches.defaultCompanies;
    const auto& [bddr, gndr, gjdr] = switches.secondRates;

    Transaction change{site.db};
    storeRow(site.db, 0, {{"bdgs", codeOf(bdgs)}, {"gngs", codeOf(gngs)}, {"gjgs", codeOf(gjgs)}});
    storeRow(site.db, switches.company, {{"bddr", bddr}, {"gndr", gndr}, {"gjdr", gjdr}});
    site.log("修改计费开关");
    change.commit();
    site.loadDefaultCompanies();
}

}  // namespace phone::rates
