#include "admin/tools/backup.h"

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProgressBar>

#include "admin/tools/tools_window.h"
#include "core/account_database.h"
#include "platform/files.h"
#include "window_test.h"

namespace phone::test {

class BackupTest : public WindowTest<admin::ToolsWindow> {
protected:
    // Alike in everything but their ids and their amounts, 1 to `count`.
    void logOldCalls(int count) {
        db.run(
            "with recursive n (i) as (select 1 union all select i + 1 from n where i < ?) insert into lshdb"
            " (fjh, rq, qssj, dhhm, zhf) select '8001', '2023-05-01', '09:00:00', '114', i from n",
            count);
    }

    void start() { ASSERT_EQ(press("cmdbak"), "警告: 你确认要做备份与删除吗?"); }
    QString outcome() {
        return waitUntil([this] { return boxes.any(); }) ? boxes.take().join('\n') : "none";
    }
    QString backUp() {
        start();
        return outcome();
    }

    QStringList backedUp(const QString& sql) {
        Database backup{path, {}};
        return rowsOf(backup, sql);
    }

    void killUntilDone(bool nextDayEachRun);

    const QString path = home.filePath("bak_20240307.mdb");
    const QString finished = "完成: 备份/删除完毕！\r备份文件名：bak_20240307.mdb";
    const QString summary = "select count(*), count(distinct zhf) from lshdb";
};

TEST_F(BackupTest, MovesTheCallsBeforeTheDateIntoTheFileOfTheDay) {
    db.runScript(R"(insert into lshdb values
        (1, '8001', 'D1', '客房部', '张三', '2024-01-06', '23:59:59', 1.5, 0.2, '01', '00:03:00', 0.07, 3, '0101', '北京',
         '2024-02-01', '00:06:00', '#9999', '2024-01');
        insert into lshdb (id, fjh, rq, fl) values (2, '8002', '2024-01-07', 0), (3, '8003', '2023-12-31', null))");
    int refreshes = 0;
    QObject::connect(&site, &Site::callLogChanged, [&] { ++refreshes; });
    open(1);
    boxes.answer = QMessageBox::Cancel;
    start();
    EXPECT_FALSE(QFile::exists(path));

    boxes.answer = QMessageBox::Ok;
    EXPECT_EQ(backUp(), finished);
    EXPECT_THAT(
        backedUp("select *, typeof(jfcs), typeof(zhf) from lshdb"),
        ElementsAre(
            "8001|D1|客房部|张三|2024-01-06|23:59:59|1.5|00:03:00|0.2|0.07|3|0101|北京|#9999|2024-02-01|00:06:00|text|real",
            "8003|~|~|~|2023-12-31|~|0|~|0|~|0|~|~|~|~|10:00:00|text|real"));
    EXPECT_THAT(rows("select id from lshdb"), ElementsAre("2"));
    EXPECT_THAT(runLog(), ElementsAre("由0000进行删除备份2024-01-07之前的数据"));
    EXPECT_EQ(refreshes, 1);

    fill({{"dtbakdate", "2025-01-01"}});
    EXPECT_EQ(backUp(), finished);
    EXPECT_THAT(backedUp("select fjh from lshdb"), ElementsAre("8001", "8003", "8002"));
    EXPECT_THAT(backedUp("select name from sqlite_master"), ElementsAre("lshdb"));
    clock.advance(24 * 3600);
    EXPECT_THAT(backUp(), HasText("bak_20240308.mdb"));
    EXPECT_FALSE(Database(home.filePath("bak_20240308.mdb"), {}).exists("select 1 from lshdb"));
}

TEST_F(BackupTest, WhileItRunsCallsArriveAndNothingCanDisturbIt) {
    logOldCalls(9000);
    open(1);
    int most = 0;
    auto& bar = find<QProgressBar>(*window, "ProgressBardelelshd");
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) { most = std::max(most, value); });
    start();
    db.run("insert into lshdb (fjh, rq) values ('late', '2023-05-01')");
    for (const char* name : {"cmdbak", "cmdcompress", "cmdInit"}) EXPECT_FALSE(find(*window, name).isEnabled());
    EXPECT_FALSE(window->close());

    EXPECT_EQ(outcome(), finished);
    EXPECT_THAT(backedUp(summary), ElementsAre("9000|9000"));
    EXPECT_THAT(rows("select fjh from lshdb"), ElementsAre("late"));
    EXPECT_EQ(most, 9000);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_TRUE(window->close());
}

TEST_F(BackupTest, AFailureStopsItWithEveryCallInExactlyOneFile) {
    logOldCalls(9000);
    open(1);
    writeFile(path, QByteArray(4096, 'x'));
    EXPECT_THAT(press("cmdbak"), HasText("错误: 备份文件 bak_20240307.mdb 无法使用：数据库文件已损坏"));
    QFile::remove(path);

    const QString refuse = " on lshdb when %1.zhf = %2 begin select raise(abort, 'disk is full'); end";
    db.run("create trigger refuse before delete" + refuse.arg("old").arg(4500));
    EXPECT_THAT(backUp(), HasText("已有 4000 条话单移入 bak_20240307.mdb"));
    EXPECT_EQ(backedUp(summary) + rows(summary), (QStringList{"4000|4000", "5000|5000"}));
    db.run("drop trigger refuse");

    backedUp("create trigger refuse before insert" + refuse.arg("new").arg(8500));
    EXPECT_THAT(backUp(), HasText("错误: 备份已中止"));
    EXPECT_EQ(backedUp(summary) + rows(summary), (QStringList{"8000|8000", "1000|1000"}));
    EXPECT_THAT(runLog(), IsEmpty());
}

// Each run gets a little further before it is killed, until one has the time to finish. After every kill each call
// is in the log or in a backup, and at the end in exactly one place.
void BackupTest::killUntilDone(bool nextDayEachRun) {
    constexpr int calls = 30'000;
    logOldCalls(calls);
    const auto everyAmount = [this] {
        QStringList amounts = rows("select zhf from lshdb");
        for (const QString& name : QDir{home.path()}.entryList({"bak_*.mdb"}, QDir::Files)) {
            Database backup{home.filePath(name), {}};
            amounts += rowsOf(backup, "select zhf from lshdb");
        }
        return amounts;
    };
    for (int status = -1, microseconds = 1000; status != 0; microseconds += microseconds / 4) {
        if (nextDayEachRun) clock.advance(24 * 3600);
        db.close();
        const pid_t child = fork();
        if (child == 0) {
            openAccountDatabase(db, site.folder);
            const itimerval fuse{{}, {microseconds / 1'000'000, microseconds % 1'000'000}};
            setitimer(ITIMER_REAL, &fuse, nullptr);
            for (admin::Backup backup{site, clock.today()}; backup.step();) {
            }
            _exit(0);
        }
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGALRM);
        openAccountDatabase(db, site.folder);
        QStringList amounts = everyAmount();
        amounts.removeDuplicates();
        ASSERT_EQ(amounts.size(), calls);
    }
    EXPECT_EQ(everyAmount().size(), calls);
    EXPECT_THAT(rows("select count(*) from lshdb"), ElementsAre("0"));
}

TEST_F(BackupTest, AKillLosesNoCallAndTheNextBackupDoublesNone) {
    killUntilDone(false);
    EXPECT_THAT(backedUp(summary), ElementsAre("30000|30000"));
}

TEST_F(BackupTest, AKillIsMendedAlsoByTheBackupOfALaterDay) {
    killUntilDone(true);
}

}  // namespace phone::test
