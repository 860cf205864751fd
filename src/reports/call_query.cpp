#include "reports/call_query.h"

#include "core/call_class.h"

namespace phone::reports {
namespace {

constexpr int mostEmptiedAtOnce = 200'000;

// Returns whether more is left.
bool deleteSome(Database& db) {
    // Emptying a table is many times faster than deleting rows from it, but cannot be done in parts.
    const QString idAt = "select id from lshdbdraft order by id limit 1 offset ?";
    if (!db.exists(idAt, mostEmptiedAtOnce)) {
        db.run("delete from lshdbdraft");
        return false;
    }
    db.run("delete from lshdbdraft where id < (" + idAt + ')', 4 * callsPerStep);
    return true;
}

}  // namespace

CallQuery::CallQuery(Database& db, const CallConditions& conditions)
    : db_{db},
      live_{!conditions.useLshdBak()},
      source_{live_ ? liveSource(db, conditions) : backupSource(db, conditions)} {}

bool CallQuery::step() {
    switch (stage_) {
        case Stage::Clearing:
            if (!clearSome()) stage_ = Stage::Copying;
            break;
        case Stage::Copying:
            if (!source_->copySome()) stage_ = Stage::Summing;
            break;
        case Stage::Summing:
            if (sumSome()) break;
            publish();
            return false;
    }
    return true;
}

Progress CallQuery::progress() const {
    if (live_ && stage_ == Stage::Clearing) return {5};
    if (live_ && stage_ == Stage::Summing) return {40 + 40 * summedPercent_ / 100};
    return source_->progress();
}

// The draft holds an earlier result, or what a query that did not finish left behind.
bool CallQuery::clearSome() {
    // These are only copies, in an encrypted file; overwriting them would take as long as the query itself.
    const QString wipeAgain = "pragma secure_delete = " + db_.value("pragma secure_delete").text();
    db_.runScript("pragma secure_delete = 0");
    try {
        const bool more = deleteSome(db_);
        db_.runScript(wipeAgain);
        return more;
    } catch (const Failure&) {
        db_.runScript(wipeAgain);
        throw;
    }
}

bool CallQuery::sumSome() {
    static const QString sums = R"(
        select count(*) as calls, max(id) as id, money_sum(zhf) as zhf, money_sum(fwf) as fwf,
               money_sum(zhf * (class = ?)) as loca, money_sum(zhf * (class = ?)) as ndd,
               money_sum(zhf * (class = ?)) as idd, money_sum(zhf * (class = ?)) as ip,
               100 * (max(id) - (select min(id) from lshdbdraft))
                   / ((select max(id) from lshdbdraft) - (select min(id) from lshdbdraft)) as percent
        from (select id, zhf, fwf, )" +
                                callClassSql + " as class from lshdbdraft where id > ? order by id limit ?)";
    using enum CallClass;
    const Record part =
        db_.first(sums, int(Local), int(Domestic), int(International), int(Ip), summedUpTo_, callsPerStep).value();
    totals_.sumZhf += part["zhf"].money();
    totals_.sumLoca += part["loca"].money();
    totals_.sumNdd += part["ndd"].money();
    totals_.sumIdd += part["idd"].money();
    totals_.sumIp += part["ip"].money();
    totals_.sumFwf += part["fwf"].money();
    summedUpTo_ = part["id"].integer();
    summedPercent_ = part["percent"].as<int>().value_or(100);
    return part["calls"].integer() == callsPerStep;
}

void CallQuery::publish() {
    Transaction change{db_};
    db_.runScript(R"(
        alter table lshdbtemp rename to lshdbformer;
        alter table lshdbdraft rename to lshdbtemp;
        alter table lshdbformer rename to lshdbdraft)");
    change.commit();
}

}  // namespace phone::reports
