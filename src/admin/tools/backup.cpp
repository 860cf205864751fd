#include "admin/tools/backup.h"

#include <QDir>
#include <QFile>

#include "platform/files.h"

namespace phone::admin {
namespace {

// Enough to make the waits for the disk a small part of the work, and few enough for the serial lines not to notice.
constexpr int callsPerPortion = 4000;

// The "+" keeps the engine to the stretch of ids, and off the index of dates.
const QString inPortion = " from main.lshdb where id between ?1 and ?2 and +rq < ?3";

// Built under another name, so that a crash cannot leave a file without its table to fail all the day's backups.
void createBackupFile(const QString& path) {
    const QString draft = path + ".new";
    removeDatabase(draft);
    Database{draft, {}, Database::Access::Create}.runScript(R"(create table lshdb (
        fjh text, bmh text, bmmc text, xm text, rq text, qssj text, zhf real, thsc text,
        fwf real, fl real, jfcs text, dhhm text, dqmc text, gh text, jsrq text, jssj text))");
    removeJournals(path);
    replaceFile(draft, path);
}

// The file is attached for one step at a time: between steps calls are rated, and must not depend on it.
class AttachedBackup {
public:
    AttachedBackup(Database& db, const QString& path) : db_{db} { db_.run("attach ? as backup key ''", path); }
    AttachedBackup(const AttachedBackup&) = delete;
    ~AttachedBackup() {
        try {
            db_.run("detach backup");
        } catch (const Failure&) {
            // The next step cannot attach the file then, and says so.
        }
    }

private:
    Database& db_;
};

// The file of the last backup before today, if any: a run killed on that day left its last portion there.
std::optional<QString> earlierBackupFile(const ProgramFolder& folder, const QString& today) {
    QStringList names = QDir{folder.path()}.entryList({"bak_????????.mdb"}, QDir::Files, QDir::Name);
    names.removeIf([&](const QString& name) { return name >= today; });
    if (names.isEmpty()) return {};
    return folder.file(names.last());
}

}  // namespace

Backup::Backup(Site& site, QDate before)
    : site_{site},
      db_{site.db},
      before_{before},
      fileName_{"bak_" + site.clock.getToday().remove('-') + ".mdb"},
      newestId_{db_.value("select max(id) from lshdb").integer()} {
    if (const Value oldest = db_.value("select min(id) from lshdb"); !oldest.isNull()) nextId_ = oldest.integer();
    // Otherwise its calls that are still in the log would move today, and be in two files.
    if (const auto earlier = earlierBackupFile(site_.folder, fileName_)) {
        try {
            const AttachedBackup attached{db_, *earlier};
            settleLastPortion();
        } catch (const Failure&) {
            // A damaged old file must not stop the backups for good; at worst a few calls are kept twice.
        }
    }
    const QString path = site_.folder.file(fileName_);
    try {
        if (!QFile::exists(path)) createBackupFile(path);
        const AttachedBackup attached{db_, path};
        settleLastPortion();
    } catch (const Failure& failure) {
        // Every backup of the day goes into this file, so the operator must know which one to move aside.
        throw Failure{"备份文件 " + fileName_ + " 无法使用：" + failure.text()};
    }
}

bool Backup::step() {
    if (nextId_) {
        selectPortion();
        return true;
    }
    const AttachedBackup attached{db_, site_.folder.file(fileName_)};
    if (portions_.empty()) {
        settleLastPortion();
        site_.log("进行删除备份" + dateText(before_) + "之前的数据");
        return false;
    }
    move(portions_.front());
    portions_.pop_front();
    return true;
}

void Backup::selectPortion() {
    const qint64 firstId = *std::exchange(nextId_, {});
    const Value next = db_.value("select id from lshdb where id between ? and ? order by id limit 1 offset ?", firstId,
                                 newestId_, callsPerPortion);
    if (!next.isNull()) nextId_ = next.integer();
    const qint64 lastId = nextId_ ? *nextId_ - 1 : newestId_;

    const Record found = db_.first("select min(id), count(*)" + inPortion, firstId, lastId, before_).value();
    const int calls = static_cast<int>(found[1].integer());
    if (calls > 0) portions_.push_back({found[0].integer(), lastId, calls});
    selected_ += calls;
}

void Backup::move(const Portion& portion) {
    copy(portion);
    try {
        moved_ += db_.run("delete" + inPortion, portion.firstId, portion.lastId, before_);
    } catch (const Failure&) {
        settleLastPortion();
        throw;
    }
}

void Backup::copy(const Portion& portion) {
    // Without "extra" a power cut could bring the journal back, and with it undo a copy whose calls are gone.
    db_.runScript("pragma backup.synchronous = extra");
    Transaction copying{db_};
    db_.run("create table if not exists backup.last_portion (first_id integer, first_copy integer)");
    db_.run(
        "replace into backup.last_portion (rowid, first_id, first_copy)"
        " select 1, ?, coalesce(max(rowid), 0) + 1 from backup.lshdb",
        portion.firstId);
    const int copied = db_.run(
        "insert into backup.lshdb (fjh, bmh, bmmc, xm, rq, qssj, zhf, thsc, fwf, fl, jfcs, dhhm, dqmc, gh, jsrq, jssj)"
        " select fjh, bmh, bmmc, xm, rq, qssj, zhf, thsc, fwf, round(fl, 4), jfcs, dhhm, dqmc, gh, jsrq,"
        " coalesce(jssj, ?4)" +
            inPortion + " order by id",
        portion.firstId, portion.lastId, before_, site_.clock.getNowTime());
    if (copied != portion.calls) throw Failure{"备份的记录数与流水话单表不符"};
    copying.commit();
}

// A portion is deleted whole or not at all, so its first call tells which. An id can be given out again once the log
// has been emptied, hence the look at the call itself.
void Backup::settleLastPortion() {
    if (!db_.exists("select 1 from backup.sqlite_master where name = 'last_portion'")) return;
    Transaction settling{db_};
    db_.run(R"(
        delete from backup.lshdb where rowid >= (
            select first_copy from backup.last_portion
            join main.lshdb as call on call.id = first_id
            join backup.lshdb as copy on copy.rowid = first_copy
            where call.fjh is copy.fjh and call.rq is copy.rq and call.qssj is copy.qssj and call.dhhm is copy.dhhm))");
    db_.run("drop table backup.last_portion");
    settling.commit();
}

}  // namespace phone::admin
