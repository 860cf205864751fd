#include "core/rating/lookup.h"

#include "platform/text.h"

namespace phone::rating {
namespace {

// Codes are compared as a range, which an index can serve and in which "%" and "_" are ordinary characters.
QString beyondEveryCodeWith(const QString& prefix) {
    static const QString highest = QString::fromUcs4(U"\U0010FFFF");
    return prefix + highest;
}

// One company's rows of one rate table.
class RateTable {
public:
    RateTable(Database& db, const QString& table, quint8 companyId)
        : db_{db},
          table_{table},
          sql_{"select rowid from " + table + " where id = ? and dm >= ? and dm < ? order by dm, rowid limit 2"},
          companyId_{companyId} {}

    // The first two rows whose code begins with `prefix`: enough to tell none, one and several apart.
    std::vector<qint64> beginningWith(const QString& prefix) {
        return db_.integers(sql_, {companyId_, prefix, beyondEveryCodeWith(prefix)});
    }

    // Neighbouring prefixes mostly find the same row.
    const Record& row(qint64 rowid) {
        if (!row_ || rowid_ != rowid) row_ = db_.row(table_, rowid);
        rowid_ = rowid;
        return row_.value();
    }

    // Hands `take` the first row of each prefix from `shortest` characters on, until one finds none.
    void followPrefixes(const QString& number, qsizetype shortest, const std::function<void(const Record&)>& take) {
        for (qsizetype length = shortest; length <= number.size(); ++length) {
            const auto found = beginningWith(number.left(length));
            if (found.empty()) return;
            take(row(found.front()));
        }
    }

private:
    Database& db_;
    const QString table_;
    const QString sql_;
    const quint8 companyId_;
    qint64 rowid_ = 0;
    std::optional<Record> row_;
};

// The longest special number, of `shortest` characters or more, that begins the dialled number. One that also begins
// another special number never matches.
std::optional<Record> findSpecialNumber(Database& db, const QString& dialled, qsizetype shortest) {
    std::optional<Record> match;
    for (qsizetype length = shortest; length <= dialled.size(); ++length) {
        const QString prefix = dialled.left(length);
        const auto rows = db.all("select hm, Rate, id from tshmb where hm >= ? and hm < ? limit 2", prefix,
                                 beyondEveryCodeWith(prefix));
        if (rows.empty()) break;
        if (rows.size() == 1 && trim(rows.front()["hm"].text()) == prefix) match = rows.front();
    }
    return match;
}

quint8 defaultCompany(const DefaultCompanies& companies, CallClass callClass) {
    if (callClass == CallClass::Domestic) return companies.domesticCompany;
    return callClass == CallClass::International ? companies.intlCompany : companies.localCompany;
}

QString longDistanceTable(CallClass callClass) {
    return callClass == CallClass::International ? "gjflb" : "gnflb";
}

void readPeriods(const Record& row, Rate& rate) {
    row["dqmc"].readInto(rate.dqmc);
    row["fl"].readInto(rate.fl);
    row["scms"].readInto(rate.scms);
    row["fl2"].readInto(rate.fl2);
    row["scms2"].readInto(rate.scms2);
}

Rate longDistanceRate(Database& db, const Route& route) {
    Rate rate;
    RateTable{db, longDistanceTable(route.callClass), route.companyId}.followPrefixes(
        route.ratedNumber, 2, [&](const Record& row) {
            readPeriods(row, rate);
            if (route.callClass == CallClass::International) row["nb"].readInto(rate.nb);
        });
    return rate;
}

Rate localRate(Database& db, const QString& number, quint8 companyId) {
    RateTable table{db, "bdflb", companyId};
    Rate rate;
    const auto take = [&](qint64 rowid) {
        const Record& row = table.row(rowid);
        readPeriods(row, rate);
        row["dh"].readInto(rate.dh);
        row["jffl"].readInto(rate.jffl);
    };

    qsizetype length = 1;
    std::vector<qint64> found;
    for (; length <= number.size(); ++length) {
        found = table.beginningWith(number.left(length));
        if (found.size() < 2) break;
        take(found.front());
    }
    if (length > number.size()) return rate;
    if (length == 1) {
        if (!found.empty()) take(found.front());
        return rate;
    }
    // The digits have run past the codes: walk back to one that begins the number. If none does, the last row taken
    // prices the call.
    for (; length >= 0; --length) {
        found = table.beginningWith(number.left(length));
        if (!found.empty() && number.startsWith(trim(table.row(found.front())["dm"].text()))) {
            take(found.front());
            break;
        }
    }
    return rate;
}

// The destination stands behind a five-digit access code, whose own special number may name another company.
void addIpRate(Database& db, quint8 ipCompany, Route& route) {
    if (const auto special = findSpecialNumber(db, route.ratedNumber, 3)) (*special)["id"].readInto(ipCompany);
    const QString destination = route.ratedNumber.mid(5);
    Rate& rate = route.rate;
    RateTable{db, longDistanceTable(classOf(destination)), ipCompany}.followPrefixes(
        destination, destination.isEmpty() ? 0 : 1, [&](const Record& row) {
            row["dqmc"].readInto(rate.dqmc);
            row["ipfl"].readInto(rate.ipfl);
            row["ipsc"].readInto(rate.ipsc);
        });
    rate.dqmc.prepend("IP ");
}

}  // namespace

bool Route::isChargedLocally() const {
    const auto mode = toNumber(rate.jffl);
    return mode == 3.0 || mode == 4.0;
}

std::optional<Route> findRoute(Site& site, const QString& dialled) {
    const quint8 companyOfClass = defaultCompany(site.companies, classOf(dialled));
    Route route{.ratedNumber = dialled, .companyId = companyOfClass};
    if (site.params.multiRateOn && classOf(dialled) != CallClass::Ip) {
        if (const auto special = findSpecialNumber(site.db, dialled, 1)) {
            route.ratedNumber = dialled.mid(trim((*special)["hm"].text()).size());
            (*special)["id"].readInto(route.companyId);
            route.useSecondRate = (*special)["Rate"].text() == "是";
        }
    }

    route.callClass = classOf(route.ratedNumber);
    if (route.isLongDistance()) {
        route.rate = longDistanceRate(site.db, route);
        return route;
    }

    route.rate = localRate(site.db, route.ratedNumber, route.companyId);
    if (toNumber(route.rate.jffl).value_or(1) == 1) return {};
    // What follows a calling-card access number is the card's number and PIN.
    if (route.ratedNumber.startsWith("200") || route.ratedNumber.startsWith("300")) route.ratedNumber.truncate(3);
    if (!route.isChargedLocally()) route.callClass = CallClass::Local;
    if (route.callClass == CallClass::Ip) addIpRate(site.db, companyOfClass, route);
    return route;
}

bool companyUsesSecondRate(Database& db, quint8 companyId, CallClass callClass) {
    const auto switches = db.first("select bddr, gndr, gjdr from jfkgb where id = ?", companyId);
    if (!switches) return true;
    const char* column = callClass == CallClass::Domestic        ? "gndr"
                         : callClass == CallClass::International ? "gjdr"
                                                                 : "bddr";
    return (*switches)[column].text() == "是";
}

}  // namespace phone::rating
