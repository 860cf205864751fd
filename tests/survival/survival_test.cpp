// The real processes killed at chosen writes, on a full disk and on damaged files; whatever happens, no call and no
// cent may be lost.
#include <QCoreApplication>
#include <QDirIterator>
#include <QRandomGenerator>

#include <csignal>
#include <iostream>
#include <set>

#include "platform/files.h"
#include "support/program.h"
#include "support/pseudo_terminal.h"
#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {
namespace {

// Where the writes of a run go wrong.
struct Fault {
    qint64 killAt = 0;      // the write before which the process is killed; 0 for never
    qint64 fullAfter = -1;  // the bytes that fit on the disk; -1 for as many as it takes
};

// What an operation must have done once it has run to its end, and may have half done before.
using Check = std::function<void(Database&, const ProgramFolder&, bool done)>;

// How a run ended.
struct Ending {
    bool killed = false;  // by its fault
    int exitCode = -1;    // -1 for a crash
    qint64 writes = 0;    // to files
    qint64 bytes = 0;
    QByteArray errors;
};

void copyFolder(const QString& from, const QString& to) {
    QDir{to}.removeRecursively();
    QDir{}.mkpath(to);
    for (QDirIterator entries{from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories};
         entries.hasNext();) {
        const QFileInfo entry{entries.next()};
        const QString target = to + entry.filePath().mid(from.size());
        QDir{}.mkpath(QFileInfo{target}.path());
        QFile::copy(entry.filePath(), target);
    }
}

QString binary(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

// A day of calls that ended at midnight, and the settlements after it.
const QString lastCall = "2024-03-31 23:59:00", settlement = "2024-04-01 00:06:00", nextDay = "2024-04-02 10:00:00";
constexpr int calls = 40;
// The number dialled in the records on the line; the survivor's calls dial another.
const QString burstNumber = "02087654321";
const QString upflb = "upflb.mdb";

class SurvivalTest : public testing::Test {
protected:
    QTemporaryDir home;
    // The folder that every run of a case starts from.
    const QString pristine = home.filePath("pristine");
    const QString work = home.filePath("work");
    const ProgramFolder folder{work};

    QProcessEnvironment faulty(const Fault& fault) const {
        QProcessEnvironment environment;
        environment.insert("LD_PRELOAD", binary("write_faults.so"));
        // The sanitizers' run time then comes second, which it can live with.
        environment.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        environment.insert("FAULT_COUNT", home.filePath("count"));
        environment.insert("FAULT_FOLDER", QFileInfo{work}.canonicalFilePath());
        environment.insert("FAULT_KILL_AT", QString::number(fault.killAt));
        environment.insert("FAULT_FULL_AFTER", QString::number(fault.fullAfter));
        return environment;
    }

    Ending ending(int exitCode, QByteArray errors) const {
        const QStringList count = QString{readFile(home.filePath("count"))}.split(' ');
        QFile::remove(home.filePath("count"));
        Ending end{.killed = count.value(2).trimmed() == "killed",
                   .exitCode = exitCode,
                   .writes = count.value(0).toLongLong(),
                   .bytes = count.value(1).toLongLong(),
                   .errors = std::move(errors)};
        EXPECT_TRUE(end.killed || end.exitCode >= 0) << "a crash: " << end.errors.toStdString();
        return end;
    }

    // One operation of the survivor on the work folder.
    Ending survive(const QStringList& arguments, const Fault& fault = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PHONE_HOME", work);
        environment.insert(faulty(fault));
        process.setProcessEnvironment(environment);
        process.start(binary("survivor"), arguments);
        EXPECT_TRUE(process.waitForFinished(60'000));
        return ending(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                      process.readAllStandardError());
    }

    // The real program, given a burst of records on its line and then told to end.
    Ending burst(int first, int count, const Fault& fault = {}) {
        Settings settings{folder};
        PseudoTerminal exchange{settings, 1};
        Program phone{"phone", work, faulty(fault)};
        const auto ended = [&] { return phone.process.state() == QProcess::NotRunning; };
        EXPECT_TRUE(waitUntil([&] { return exchange.isListenedTo() || ended(); }));
        QByteArray records;
        for (int i = first; i < first + count; ++i) records += record(i);
        if (!ended()) exchange.send(records);
        // It rates what it received before it ends.
        return ending(phone.stop(SIGTERM), phone.errors);
    }

    static QByteArray record(int i) {
        return bh01Record(QString{"04/02  08:%1:00"}.arg(i % 60, 2, 10, QChar{'0'}), QString::number(801 + i % 5),
                          "00:01:10", burstNumber);
    }

    // Makes the pristine folder from the work folder.
    void keep() {
        Database{folder.accountDatabase(), Settings{folder}.databasePassword()}.runScript("pragma wal_checkpoint");
        copyFolder(work, pristine);
    }
    void restore() { copyFolder(pristine, work); }

    Database open() { return Database{folder.accountDatabase(), Settings{folder}.databasePassword()}; }

    // What must hold whatever the moment at which a run ended.
    void expectSound(Database& db) {
        EXPECT_THAT(rowsOf(db, "pragma integrity_check"), ElementsAre("ok"));
        // Each extension's running totals are the sum of its unsettled calls.
        EXPECT_THAT(rowsOf(db,
                           "with owed (fjh, zhf) as (select fjh, total(zhf) from lshdb where jsrq is null group by fjh)"
                           " select fjh, f.zhf, o.zhf from fjhfb f left join owed o using (fjh)"
                           "  where abs(f.zhf - coalesce(o.zhf, 0)) > 0.004"
                           " union all select fjh, null, zhf from owed where fjh not in (select fjh from fjhfb)"),
                    IsEmpty());
        // Every stored call has its line in the day file, and its batch before it.
        QByteArray dayFiles;
        for (const QFileInfo& file : QDir{folder.file("记录")}.entryInfoList(QDir::Files))
            dayFiles += readFile(file.filePath());
        for (const QString& call : rowsOf(db, "select fjh, rq, qssj, dhhm from lshdb")) {
            const QStringList cells = call.split('|');
            const QByteArray line =
                "EXT: " + cells[0].toLatin1() + " Start Date&Time: " + cells[1].toLatin1() + ' ' + cells[2].toLatin1();
            const qsizetype at = dayFiles.indexOf(line);
            EXPECT_GE(at, 0) << "no line for the call " << call.toStdString();
            if (cells[3] != burstNumber) continue;
            const QString start = QDate::fromString(cells[1], "yyyy-MM-dd").toString("MM/dd  ") + cells[2];
            const QByteArray received = bh01Record(start, cells[0], "00:01:10", burstNumber);
            EXPECT_GE(dayFiles.lastIndexOf(received, at), 0) << "no batch for the call " << call.toStdString();
        }
    }

    // The writes to files of a whole run from the pristine folder.
    qint64 writesOf(const QStringList& operation) {
        restore();
        const Ending end = survive(operation);
        EXPECT_EQ(end.exitCode, 0) << end.errors.toStdString();
        return end.writes;
    }

    // Kills the operation at each write given, each time from the pristine folder, and then lets it run to its end.
    // `check` is told whether the work is done. Returns the kills.
    int killAt(const QStringList& operation, const QList<qint64>& writes, const Check& check) {
        int kills = 0;
        for (const qint64 at : writes) {
            restore();
            const Ending end = survive(operation, {.killAt = at});
            const std::string moment = operation.join(' ').toStdString() + " killed at write " + std::to_string(at);
            SCOPED_TRACE(moment);
            if (!end.killed) {
                EXPECT_EQ(end.exitCode, 0) << end.errors.toStdString();
                continue;
            }
            ++kills;
            checkWith(check, false);
            EXPECT_EQ(survive(operation).exitCode, 0);
            checkWith(check, true);
        }
        return kills;
    }

    void checkWith(const Check& check, bool done) {
        Database db = open();
        expectSound(db);
        check(db, folder, done);
    }

    // SURVIVAL_KILLS writes from 1 to `all`, drawn from SURVIVAL_SEED.
    static QList<qint64> randomWrites(qint64 all) {
        QRandomGenerator random{static_cast<quint32>(qEnvironmentVariableIntValue("SURVIVAL_SEED"))};
        QList<qint64> writes;
        for (int i = 0, kills = qEnvironmentVariableIntValue("SURVIVAL_KILLS"); i < std::max(kills, 1); ++i)
            writes << 1 + static_cast<qint64>(random.bounded(static_cast<quint64>(all)));
        return writes;
    }

    static void report(const std::string& name, int kills, QList<qint64> writes, qint64 all) {
        std::sort(writes.begin(), writes.end());
        std::cout << name << ": " << kills << " kills at " << std::set<qint64>(writes.begin(), writes.end()).size()
                  << " different writes of " << all << ":";
        for (const qint64 at : writes) std::cout << ' ' << at;
        std::cout << '\n';
    }

    // A quarter, a half and three quarters of the way through.
    QList<qint64> fewKills(const QStringList& operation) {
        const qint64 all = writesOf(operation);
        return {all / 4, all / 2, all * 3 / 4};
    }

public:
    // The calls of a day that ended at midnight, as the pristine folder.
    void seed() {
        run({lastCall, "calls", QString::number(calls)});
        keep();
    }
    // Adds to the pristine folder.
    void run(const QStringList& operation) {
        restore();
        EXPECT_EQ(survive(operation).exitCode, 0) << operation.join(' ').toStdString();
        keep();
    }
    // The supplier's domestic rates, in the order and with the columns of a supplier's file.
    void supplyRates(int count) {
        Database{pristine + '/' + upflb, Settings{folder}.databasePassword(), Database::Access::Create}.runScript(
            QString{"create table gnflb (id, dm, dqmc, fl, scms, fl2, scms2, ipfl, ipsc);"
                    " with recursive n (i) as (select 1 union all select i + 1 from n where i < %1)"
                    " insert into gnflb select 1, '0' || (1999 + i), '某地', 0.3, 60, 0.3, 60, 0.3, 60 from n"}
                .arg(count));
        Database db = open();
        domesticRatesAtFirst = db.value("select count(*) from gnflb").integer();
    }
    static inline qint64 domesticRatesAtFirst = 0;
};

// An operation and the folder it starts from.
struct Case {
    std::string name;
    QStringList operation;
    std::function<void(SurvivalTest&)> prepare;
    Check check;
};

void PrintTo(const Case& operation, std::ostream* out) {
    *out << operation.name;
}

void settled(Database& db, const ProgramFolder&, bool done) {
    const QStringList months = rowsOf(db, "select count(*), round(total(zhf), 2) from fjybb");
    const QStringList calls = rowsOf(db, "select count(*), round(total(zhf), 2) from lshdb where jsrq is not null");
    if (!done && months.value(0).startsWith("0|")) {
        EXPECT_TRUE(calls.value(0).startsWith("0|")) << calls.value(0).toStdString();
        return;
    }
    EXPECT_EQ(months.value(0), "5|" + calls.value(0).section('|', 1));
    EXPECT_THAT(rowsOf(db, "select count(*) from tjrbb"), ElementsAre("1"));
}

const QString backupFile = "bak_20240402.mdb";
constexpr int importedRates = 3000;

const Case cases[] = {
    {"Rating",
     {nextDay, "calls", "10"},
     [](SurvivalTest& test) { test.seed(); },
     [](Database& db, const ProgramFolder&, bool done) {
         // Run again, it rates the same calls once more.
         if (done) {
             EXPECT_GE(db.value("select count(*) from lshdb where rq = '2024-04-02'").integer(), 10);
         }
     }},
    {"MonthSettlement", {settlement, "settle"}, [](SurvivalTest& test) { test.seed(); }, settled},
    {"CheckOut",
     {lastCall, "checkout", "801"},
     [](SurvivalTest& test) { test.seed(); },
     [](Database& db, const ProgramFolder&, bool done) {
         // A second check-out of the room finds nothing to bill.
         const QStringList bill = rowsOf(db, "select round(zhf, 2) from fjjsb where fjh = '801' and zhf > 0");
         if (!done && bill.isEmpty()) return;
         ASSERT_THAT(bill, testing::SizeIs(1));
         EXPECT_THAT(rowsOf(db, "select round(total(zhf), 2) from lshdb where fjh = '801' and jsrq is not null"),
                     ElementsAre(bill[0]));
     }},
    {"BackupWithPurge",
     {nextDay, "backup"},
     [](SurvivalTest& test) {
         test.seed();
         test.run({settlement, "settle"});
         test.run({nextDay, "calls", "10"});
     },
     [](Database& db, const ProgramFolder& folder, bool done) {
         const QString backup = folder.file(backupFile);
         QStringList all = rowsOf(db, "select fjh, rq, qssj from lshdb");
         if (QFile::exists(backup)) {
             Database copies{backup, {}};
             const QStringList moved = rowsOf(copies, "select fjh, rq, qssj from lshdb");
             EXPECT_THAT(rowsOf(copies, "pragma integrity_check"), ElementsAre("ok"));
             if (done) {
                 EXPECT_EQ(moved.size(), calls);
             }
             all += moved;
         }
         all.removeDuplicates();
         EXPECT_EQ(all.size(), calls + 10);
         if (done) {
             EXPECT_THAT(rowsOf(db, "select count(*) from lshdb where rq < '2024-04-02'"), ElementsAre("0"));
         }
     }},
    {"RateImport",
     {nextDay, "import"},
     [](SurvivalTest& test) {
         test.seed();
         test.supplyRates(importedRates);
     },
     [](Database& db, const ProgramFolder&, bool done) {
         const qint64 rates = db.value("select count(*) from gnflb").integer();
         if (done || rates != test::SurvivalTest::domesticRatesAtFirst) {
             EXPECT_EQ(rates, importedRates);
         }
     }},
    {"Compaction",
     {nextDay, "compact"},
     [](SurvivalTest& test) { test.seed(); },
     [](Database& db, const ProgramFolder& folder, bool done) {
         EXPECT_THAT(rowsOf(db, "select count(*) from lshdb"), ElementsAre(QString::number(calls)));
         if (done) {
             EXPECT_FALSE(QFile::exists(folder.file("a_000.mdb")));
         }
     }},
};

class OperationTest : public SurvivalTest, public testing::WithParamInterface<Case> {
protected:
    OperationTest() { GetParam().prepare(*this); }
    const QStringList& operation() const { return GetParam().operation; }
};

TEST_P(OperationTest, KilledAtAWriteItIsDoneWholeOrNotAtAll) {
    EXPECT_EQ(killAt(operation(), fewKills(operation()), GetParam().check), 3);
}

TEST_P(OperationTest, OnAFullDiskItSaysSoAndKeepsWhatItHad) {
    const qint64 bytes = [this] {
        restore();
        return survive(operation()).bytes;
    }();
    for (const qint64 room : {qint64{0}, bytes / 2}) {
        SCOPED_TRACE("room for " + std::to_string(room) + " of " + std::to_string(bytes) + " bytes");
        restore();
        const Ending end = survive(operation(), {.fullAfter = room});
        EXPECT_FALSE(end.killed);
        EXPECT_EQ(end.exitCode, 1) << end.errors.toStdString();
        EXPECT_FALSE(end.errors.trimmed().isEmpty());
        checkWith(GetParam().check, false);
        EXPECT_EQ(survive(operation()).exitCode, 0);
        checkWith(GetParam().check, true);
    }
}

// At length, outside the suite: SURVIVAL_KILLS kills of each operation at random writes, from SURVIVAL_SEED.
TEST_P(OperationTest, DISABLED_KilledAtRandomWrites) {
    const qint64 all = writesOf(operation());
    const QList<qint64> writes = randomWrites(all);
    const int kills = killAt(operation(), writes, GetParam().check);
    report(GetParam().name, kills, writes, all);
}

INSTANTIATE_TEST_SUITE_P(Survival, OperationTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

class BurstTest : public SurvivalTest {
protected:
    BurstTest() { seed(); }

    // The writes and bytes of a burst of 20 records.
    Ending wholeBurst() {
        restore();
        Ending end = burst(0, 20);
        EXPECT_EQ(end.exitCode, EXIT_SUCCESS) << end.errors.toStdString();
        return end;
    }

    // Kills the program at each write given, each time from the pristine folder; then it must start again and rate
    // a second burst whole.
    int killAt(const QList<qint64>& writes) {
        int kills = 0;
        for (const qint64 at : writes) {
            SCOPED_TRACE("burst killed at write " + std::to_string(at));
            restore();
            const Ending end = burst(0, 20, {.killAt = at});
            if (end.killed)
                ++kills;
            else
                EXPECT_EQ(end.exitCode, EXIT_SUCCESS) << end.errors.toStdString();
            expectTheNextBurstWhole();
        }
        return kills;
    }

    void expectTheNextBurstWhole() {
        {
            Database db = open();
            expectSound(db);
        }
        EXPECT_EQ(burst(20, 5).exitCode, EXIT_SUCCESS);
        Database db = open();
        expectSound(db);
        EXPECT_EQ(db.value("select count(*) from lshdb where dhhm = ? and qssj >= '08:20:00'", burstNumber).integer(),
                  5);
    }
};

TEST_F(BurstTest, KilledAtAWriteItLosesNoCutBatchAndNoCent) {
    EXPECT_EQ(killAt({wholeBurst().writes / 2}), 1);
}

TEST_F(BurstTest, OnAFullDiskItGoesOnAndCapturesOnceThereIsRoom) {
    const qint64 room = wholeBurst().bytes / 2;
    restore();
    const Ending end = burst(0, 20, {.fullAfter = room});
    EXPECT_FALSE(end.killed);
    EXPECT_EQ(end.exitCode, EXIT_SUCCESS) << end.errors.toStdString();
    expectTheNextBurstWhole();
}

TEST_F(BurstTest, DISABLED_KilledAtRandomWrites) {
    const qint64 all = wholeBurst().writes;
    const QList<qint64> writes = randomWrites(all);
    const int kills = killAt(writes);
    report("Burst", kills, writes, all);
}

// Damaged files of the program folder, as a failing disk or a careless hand leaves them.
class DamagedFileTest : public SurvivalTest {
protected:
    DamagedFileTest() { seed(); }

    static void truncate(const QString& path) { QFile::resize(path, QFileInfo{path}.size() / 2); }
    static void garble(const QString& path, qint64 at) {
        QFile file{path};
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(at);
        file.write(QByteArray(4096, '\x5a'));
    }

    // The operation fails with that message and leaves the call log as it was.
    void expectRefused(const QStringList& operation, const QString& message) {
        const QStringList before = [this] {
            Database db = open();
            return rowsOf(db,
                          "select count(*), round(total(zhf), 2) from lshdb union all select count(*), 0 from gnflb");
        }();
        const Ending end = survive(operation);
        EXPECT_EQ(end.exitCode, EXIT_FAILURE);
        EXPECT_THAT(QString{end.errors}, HasText(message));
        Database db = open();
        expectSound(db);
        EXPECT_EQ(
            rowsOf(db, "select count(*), round(total(zhf), 2) from lshdb union all select count(*), 0 from gnflb"),
            before);
    }
};

TEST_F(DamagedFileTest, ADamagedDatabaseEndsTheProgramWithAMessageAndIsLeftAsItWas) {
    // An empty file is no new database: the calls it held are gone, and somebody must be told.
    const std::pair<std::function<void(const QString&)>, QString> damages[] = {
        {truncate, "数据库文件已损坏"},
        {[](const QString& path) { garble(path, 128 << 10); }, "数据库文件已损坏"},
        {[](const QString& path) { QFile::resize(path, 0); }, "不是本程序的数据库"},
    };
    for (const auto& [damage, message] : damages) {
        restore();
        damage(folder.accountDatabase());
        const QByteArray damaged = readFile(folder.accountDatabase());
        Settings settings{folder};
        PseudoTerminal exchange{settings, 1};
        Program phone{"phone", work};
        ASSERT_TRUE(waitUntil([&] { return phone.errors.contains("account.mdb"); }));
        EXPECT_THAT(QString{phone.errors}, HasText(message));
        EXPECT_FALSE(exchange.isListenedTo());
        EXPECT_EQ(phone.stop(SIGTERM), EXIT_FAILURE);
        EXPECT_EQ(readFile(folder.accountDatabase()), damaged);
    }
}

TEST_F(DamagedFileTest, ADamagedBackupOrRateDatabaseIsRefusedWithAMessage) {
    run({settlement, "settle"});
    supplyRates(importedRates);
    const QString backup = folder.file(backupFile), rates = folder.file(upflb);
    for (const auto& damage : {std::function{truncate}, std::function{[](const QString& path) { garble(path, 0); }}}) {
        restore();
        ASSERT_EQ(survive({nextDay, "backup"}).exitCode, EXIT_SUCCESS);
        // Calls of the day before, to move into the same file.
        EXPECT_EQ(survive({"2024-04-01 12:00:00", "calls", "10"}).exitCode, EXIT_SUCCESS);
        damage(backup);
        expectRefused({nextDay, "backup"}, "数据库文件已损坏");
        damage(rates);
        expectRefused({nextDay, "import"}, "数据库UPFLB.MDB无法打开，更新无法继续！");
    }
}

TEST_F(DamagedFileTest, GarbledSettingsAndDisplayFilesStopNoCall) {
    restore();
    constexpr char display[] = "\xff\xfe\x00-12\n", settings[] = "[Database\n\x01\x02=\xff\n[Ports]\nCOM1=\n";
    for (const char* name : {"syslshdback.txt", "syslshcolor.txt", "syslshdsize.txt"})
        writeFile(folder.file(name), QByteArray(display, sizeof display - 1) + QByteArray(300, '9'));
    writeFile(folder.file("phone.ini"), QByteArray(settings, sizeof settings - 1));
    EXPECT_EQ(burst(0, 20).exitCode, EXIT_SUCCESS);
    Database db = open();
    expectSound(db);
    EXPECT_EQ(db.value("select count(*) from lshdb where dhhm = ?", burstNumber).integer(), 20);
}

}  // namespace
}  // namespace phone::test
