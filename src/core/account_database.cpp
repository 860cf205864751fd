#include "core/account_database.h"

#include <QFile>

#include "core/operators.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace phone {
namespace {

constexpr int schemaVersion = 1;

QString script(const QString& name) {
    QFile file{":/database/" + name};
    if (!file.open(QIODevice::ReadOnly)) throw Failure{"程序缺少文件 " + name};
    return QString::fromUtf8(file.readAll());
}

// Built under another name, so that a crash half-way does not leave a database that can never be opened.
void create(const QString& path, const Settings& settings) {
    const QString draft = path + ".new";
    removeDatabase(draft);
    {
        Database db{draft, settings.databasePassword(), Database::Access::Create};
        Transaction creation{db};
        db.runScript(script("schema.sql"));
        db.runScript(script("first_rows.sql"));
        db.insert(
            "ygxxb",
            {{"gh", "0000"}, {"xm", "管理员"}, {"mm", hashPassword(settings.firstPassword())}, {"jb", highLevel}});
        creation.commit();
    }
    removeJournals(path);
    replaceFile(draft, path);
}

}  // namespace

void openAccountDatabase(Database& db, const ProgramFolder& folder) {
    const Settings settings{folder};
    const QString path = folder.accountDatabase();
    if (!QFile::exists(path)) create(path, settings);

    db.open(path, settings.databasePassword());
    if (db.value("pragma user_version").integer() != schemaVersion) {
        db.close();
        throw Failure{"account.mdb 不是本程序的数据库"};
    }
    // Damage to a table that every call needs should show now, and not by the calls that it loses.
    for (const QString& table : db.texts("select name from sqlite_master where type = 'table'")) {
        db.first("select * from \"" + table + '"');
    }
    // Every page that misses the cache is decrypted again, so the indexes of a million calls should fit into it.
    db.runScript(R"(
        pragma journal_mode = wal;
        pragma synchronous = full;
        pragma journal_size_limit = 16777216;
        pragma cache_size = -49152)");
}

}  // namespace phone
