#include "platform/compaction.h"

#include <QFile>
#include <QMap>

#include "platform/database.h"
#include "platform/files.h"

namespace phone {
namespace {

using RowCounts = QMap<QString, qint64>;

// Building and checking the indexes of a million calls would otherwise decrypt each page many times over.
const QString largeCache = "pragma cache_size = -131072";

QString quoted(QString name) {
    return '"' + name.replace('"', "\"\"") + '"';
}

// Counted in the tables themselves: an index may be the very thing that is damaged.
RowCounts countRows(Database& db, const QString& schema) {
    RowCounts counts;
    for (const QString& table : db.texts("select name from " + schema + ".sqlite_master where type = 'table'" +
                                         " and name not glob 'sqlite_stat*'")) {
        counts[table] = db.value("select count(1) from " + schema + '.' + quoted(table) + " not indexed").integer();
    }
    return counts;
}

// Fails while anyone else has the file open: they would go on writing calls into a file that no longer has a name.
void attachAlone(Database& db, const QString& path, const QString& password) {
    db.run("attach ? as old key ?", path, password);
    db.runScript("pragma old.locking_mode = exclusive; begin exclusive; commit");
    // The journal is deleted before the copy takes over, so the file must be complete without it.
    if (db.value("pragma old.wal_checkpoint(truncate)").yes()) throw Failure{"数据库正被其它程序使用"};
}

RowCounts rebuild(const QString& path, const QString& copy, const QString& password) {
    Database db{copy, password, Database::Access::Create};
    db.runScript("pragma journal_mode = memory; " + largeCache);
    attachAlone(db, path, password);

    const auto create = [&](const QString& kinds) {
        for (const QString& sql : db.texts("select sql from old.sqlite_master where name not glob 'sqlite_*' and " +
                                           kinds + " order by rowid")) {
            db.runScript(sql);
        }
    };
    RowCounts counts = countRows(db, "old");
    Transaction building{db};
    create("type = 'table'");
    for (const QString& table : counts.keys()) {
        // The engine's own table of counters fills by itself as the others are copied.
        db.runScript(QString{"delete from main.%1; insert into main.%1 select * from old.%1"}.arg(quoted(table)));
    }
    create("type <> 'table'");
    db.runScript("pragma main.user_version = " + db.value("pragma old.user_version").text());
    building.commit();
    if (db.value("pragma old.journal_mode").text() == "wal") db.runScript("pragma main.journal_mode = wal");
    return counts;
}

void check(const QString& copy, const QString& password, const RowCounts& expected) {
    Database db{copy, password};
    db.runScript(largeCache);
    if (db.value("pragma integrity_check").text() != "ok" || countRows(db, "main") != expected)
        throw Failure{"压缩后的数据库未通过检查"};
}

}  // namespace

QString compactedCopy(const ProgramFolder& folder) {
    return folder.file("a_000.mdb");
}

void compactDatabase(const QString& path, const QString& copy, const QString& password) {
    // Attaching a file that is missing would make an empty one.
    Database{path, password}.close();
    removeDatabase(copy);
    try {
        check(copy, password, rebuild(path, copy, password));
        QFile::setPermissions(copy, QFile::permissions(path));
        removeJournals(path);
        replaceFile(copy, path);
    } catch (const Failure&) {
        removeDatabase(copy);
        throw;
    }
}

}  // namespace phone
