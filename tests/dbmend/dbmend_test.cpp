#include <QCoreApplication>
#include <QFileInfo>

#include "core/account_database.h"
#include "platform/files.h"
#include "support/program.h"
#include "support/site_test.h"

namespace phone::test {

class DbmendTest : public SiteTest {
protected:
    DbmendTest() {
        site.settings.store({{"Database/Password", "the site's own"}});
        db.close();
        removeDatabase(account);
        openAccountDatabase(db, site.folder);
        db.runScript("insert into lshdb (fjh) values ('8001');" + waste);
        db.close();
    }

    // What the operator saw, from the question on.
    QStringList run(const QString& answer = "ok") {
        QProcessEnvironment more;
        more.insert("QT_PLUGIN_PATH", QCoreApplication::applicationDirPath() + "/../plugins");
        more.insert("QT_QPA_GENERIC_PLUGINS", "operator:" + answer);
        QFile::remove(home.filePath("seen.txt"));
        EXPECT_EQ(Program("dbmend", home.path(), more).waitForExit(), 0);
        return QString{readFile(home.filePath("seen.txt"))}.split('\n', Qt::SkipEmptyParts);
    }

    static bool isCompact(const QString& path) { return QFileInfo{path}.size() < 1'000'000; }

    const QString waste = "create table waste as select zeroblob(2000000); drop table waste";
    const QString account = site.folder.accountDatabase(), copy = home.filePath("a_000.mdb");
    const QString sideFile = home.filePath("vb981.mdb");
    const QString question =
        "注意: 压缩/修复数据库时要关闭话费系统，为保证数据的安全，在操作前最好时备份数据库，继续吗？";
};

TEST_F(DbmendTest, CompactsBothFilesAndEnds) {
    Database{sideFile, {}, Database::Access::Create}.runScript("create table t as select 7;" + waste);
    writeFile(copy, "left over");
    EXPECT_THAT(run("cancel"), ElementsAre(question, "still open"));
    EXPECT_FALSE(isCompact(account) || isCompact(sideFile));

    EXPECT_THAT(run(), ElementsAre(question));
    EXPECT_TRUE(isCompact(account) && isCompact(sideFile));
    EXPECT_THAT(QDir{home.path()}.entryList(QDir::Files),
                ElementsAre("account.mdb", "phone.ini", "seen.txt", "vb981.mdb"));
    EXPECT_EQ(Database(sideFile, {}).value("select * from t").integer(), 7);
    openAccountDatabase(db, site.folder);
    EXPECT_THAT(rows("select fjh from lshdb"), ElementsAre("8001"));
    EXPECT_THAT(runLog(), ElementsAre("压缩/修复数据库"));
}

TEST_F(DbmendTest, PassesOverASideFileThatIsNoDatabase) {
    writeFile(sideFile, "something else");
    EXPECT_THAT(run(), ElementsAre(question));
    EXPECT_TRUE(isCompact(account));
    EXPECT_EQ(readFile(sideFile), "something else");
}

TEST_F(DbmendTest, SaysWhyItFailedAndStaysOpen) {
    const auto expectError = [&](const QString& text) {
        EXPECT_THAT(run(), ElementsAre(question, HasText("错误: 操作时出现错误，" + text), "still open"));
    };
    QDir{}.mkdir(copy);
    expectError("请检查本系统运行路径下的文件，或重新启动机器后再尝试该操作！");
    QDir{}.rmdir(copy);
    {
        InstanceLock runningProgram{site.folder};
        ASSERT_TRUE(runningProgram.acquire());
        expectError(
            "错误原因可能为：计费软件正在使用数据库。靖检查本系统运行路径下的文件，或重新启动机器后再尝试该操作！");
    }
    openAccountDatabase(db, site.folder);
    expectError("错误原因可能为：数据库正被其它程序使用");
    EXPECT_FALSE(isCompact(account) || QFile::exists(copy));
    EXPECT_THAT(runLog(), IsEmpty());

    db.close();
    removeDatabase(account);
    expectError("错误原因可能为：无法打开数据库文件");
    EXPECT_FALSE(QFile::exists(account));
}

}  // namespace phone::test
