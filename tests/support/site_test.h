// The fixture of most tests: a new site in a temporary folder, with a real database file and a clock of its own.
#pragma once

#include <QTemporaryDir>

#include "core/site.h"
#include "support/fake_clock.h"
#include "support/printers.h"

namespace phone::test {

// Each row as its values joined by "|", with "~" for a Null.
QStringList rowsOf(Database& db, const QString& sql);
QByteArray readFile(const QString& path);

class SiteTest : public testing::Test {
protected:
    SiteTest();

    QStringList rows(const QString& sql) { return rowsOf(db, sql); }
    QStringList runLog() { return rows("select zt from yxrzb order by rowid"); }
    QByteArray dayFileBytes() { return readFile(site.recordDir() + '/' + clock.getToday() + ".txt"); }

    // Such as "sybb = 1, fwl = 10".
    void setParams(const QString& assignments);
    // Until `healWrites`, every insert, update and delete on the table fails, as on a full disk.
    void failWrites(const QString& table);
    void healWrites();

    QTemporaryDir home;
    FakeClock clock;
    Site site{ProgramFolder{home.path()}, clock};
    Database& db = site.db;
    QStringList notices;
};

}  // namespace phone::test
