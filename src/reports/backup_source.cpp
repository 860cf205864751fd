#include <QFile>

#include <algorithm>

#include "reports/call_source.h"

namespace phone::reports {
namespace {

const QString columns = "fjh, bmh, bmmc, xm, rq, qssj, zhf, thsc, fwf, fl, jfcs, dhhm, dqmc, gh, jsrq, jssj";

// Whatever goes wrong with a backup, the operator is told the same: it is that file, and not the site's database.
template <class Read>
auto reading(Read read) {
    try {
        return read();
    } catch (const Failure&) {
        throw Refusal{"打开数据库出错！"};
    }
}

void open(Database& backup, const QString& path) {
    reading([&] {
        // A backup that a crash cut short cannot be read until its journal has been rolled back, which opening does.
        if (QFile::exists(path + "-journal")) Database{path, {}}.close();
        backup.open(path, {}, Database::Access::ReadOnly);
        backup.exists("select " + columns + " from lshdb");
    });
}

// A backup has no index and its calls are in no order. Sorting whole rows would hold a year of them in memory, so the
// chosen calls are first listed by their start and place alone, and then fetched in that order.
class BackupSource final : public CallSource {
public:
    BackupSource(Database& db, const CallConditions& conditions) : db_{db}, filter_{filterOf(conditions)} {
        open(backup_, conditions.lshdBakFile);
        lastRowid_ = reading([&] { return backup_.value("select max(rowid) from lshdb").integer(); });
    }

    bool copySome() override {
        if (isListing()) {
            reading([&] { listSome(); });
        } else {
            fetchSome();
        }
        return isListing() || copied_ < count();
    }

    Progress progress() const override { return {copied_, std::max(1, count())}; }

private:
    struct Chosen {
        qint64 start;  // yyyymmddhhmmss
        qint64 rowid;
        auto operator<=>(const Chosen&) const = default;
    };

    bool isListing() const { return listedUpTo_ < lastRowid_; }
    int count() const { return static_cast<int>(chosen_.size()); }

    void listSome() {
        Values values{listedUpTo_, listedUpTo_ + callsPerStep};
        values.insert(values.end(), filter_.values.begin(), filter_.values.end());
        for (const Record& call :
             backup_.query("select cast(replace(rq, '-', '') || replace(qssj, ':', '') as integer), rowid from lshdb"
                           " where rowid > ? and rowid <= ? and " +
                               filter_.where,
                           values)) {
            chosen_.push_back({call[0].integer(), call[1].integer()});
        }
        listedUpTo_ += callsPerStep;
        if (!isListing()) std::ranges::sort(chosen_);
    }

    void fetchSome() {
        const QString select = "select ?, " + columns + " from lshdb where rowid = ?";
        const QString insert = "insert into lshdbdraft (id, " + columns + ") values (?" +
                               QString{", ?"}.repeated(columns.count(',') + 1) + ')';
        // While this query stands on a row the file stays locked, and is not locked anew for every call.
        Rows lock = reading([&] { return backup_.query("select 1 from lshdb"); });
        reading([&] { lock.next(); });
        Transaction change{db_};
        for (const int last = std::min(count(), copied_ + callsPerStep); copied_ < last; ++copied_) {
            const Record call = reading([&] {
                auto found = backup_.first(select, copied_ + 1, chosen_[copied_].rowid);
                if (!found) throw Failure{"备份文件已改变"};
                return *std::move(found);
            });
            db_.run(insert, call.values());
        }
        change.commit();
    }

    Database& db_;
    const CallFilter filter_;
    Database backup_;
    qint64 lastRowid_ = 0;
    qint64 listedUpTo_ = 0;
    std::vector<Chosen> chosen_;
    int copied_ = 0;
};

}  // namespace

std::unique_ptr<CallSource> backupSource(Database& db, const CallConditions& conditions) {
    return std::make_unique<BackupSource>(db, conditions);
}

void checkBackup(const QString& path) {
    Database backup;
    open(backup, path);
}

}  // namespace phone::reports
