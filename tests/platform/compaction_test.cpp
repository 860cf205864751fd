#include "platform/compaction.h"

#include <QFileInfo>

#include "platform/files.h"
#include "support/site_test.h"

namespace phone::test {

class CompactionTest : public testing::Test {
protected:
    CompactionTest() {
        Database{path, password, Database::Access::Create}.runScript(R"(
            create table t (id integer primary key autoincrement, a);
            create index t_a on t (a);
            pragma user_version = 7;
            pragma journal_mode = wal;
            with recursive n (i) as (select 1 union all select i + 1 from n where i < 20000)
                insert into t select i, 'call ' || i from n;
            delete from t where id not in (5, 9))");
    }

    void damage(const QString& name) {
        const qint64 page =
            Database{path, password}.value("select rootpage from sqlite_master where name = ?", name).integer();
        writeFile(path, readFile(path).replace((page - 1) * 4096 + 100, 6, "broken"));
    }

    QStringList files() const { return QDir{folder.path()}.entryList(QDir::Files); }

    QTemporaryDir folder;
    const QString path = folder.filePath("a.mdb"), copy = folder.filePath("copy.mdb"), password = "it's secret";
};

TEST_F(CompactionTest, ShrinksTheFileAndKeepsEverythingElse) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const qint64 before = QFileInfo{path}.size();
    writeFile(copy, "left over");
    compactDatabase(path, copy, password);

    EXPECT_THAT(files(), ElementsAre("a.mdb"));
    EXPECT_LT(QFileInfo{path}.size(), before / 10);
    EXPECT_FALSE(QFile::permissions(path) & QFile::ReadOther);
    EXPECT_THROW(Database(path, ""), Failure);
    Database db{path, password};
    EXPECT_THAT(rowsOf(db, "select * from t indexed by t_a where a > ''"), ElementsAre("5|call 5", "9|call 9"));
    EXPECT_THAT(rowsOf(db, "select * from sqlite_sequence"), ElementsAre("t|20000"));
    EXPECT_EQ(db.value("pragma user_version").integer(), 7);
    EXPECT_EQ(db.value("pragma journal_mode").text(), "wal");
}

TEST_F(CompactionTest, KeepsWhatACrashLeftInTheJournal) {
    const QString crashed = folder.filePath("crashed.mdb");
    {
        Database db{path, password};
        db.insert("t", {{"a", "last call"}});
        for (const char* ending : {"", "-wal"}) QFile::copy(path + ending, crashed + ending);
    }
    compactDatabase(crashed, copy, password);
    EXPECT_THAT(files(), ElementsAre("a.mdb", "crashed.mdb"));
    EXPECT_TRUE(Database(crashed, password).exists("select 1 from t where a = 'last call'"));
}

TEST_F(CompactionTest, MendsADamagedIndex) {
    damage("t_a");
    const QString search = "select id from t where a = 'call 9'";
    EXPECT_THROW(Database(path, password).value(search), Failure);
    compactDatabase(path, copy, password);
    EXPECT_EQ(Database(path, password).value(search).integer(), 9);
}

TEST_F(CompactionTest, AFailureLeavesTheFileAsItWasAndNoCopy) {
    const auto expectFailure = [&](const QString& source, const QString& key) {
        const QByteArray before = readFile(path);
        EXPECT_THROW(compactDatabase(source, copy, key), Failure);
        EXPECT_TRUE(readFile(path) == before);
        EXPECT_FALSE(QFile::exists(copy));
    };
    expectFailure(path, "other");
    expectFailure(folder.filePath("missing.mdb"), password);
    {
        const Database idleReader{path, password};
        expectFailure(path, password);
    }
    damage("t");
    expectFailure(path, password);
    EXPECT_THAT(files(), ElementsAre("a.mdb"));
}

}  // namespace phone::test
