// The real program, with a pseudo-terminal for its exchange.
#include "support/program.h"

#include <csignal>

#include "platform/files.h"
#include "support/pseudo_terminal.h"
#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {

class PhoneProgramTest : public testing::Test {
protected:
    void waitUntilListening() {
        ASSERT_TRUE(waitUntil([this] { return exchange.isListenedTo(); }));
        db.open(folder.accountDatabase(), settings.databasePassword());
    }

    static QByteArray record(const QString& extension) {
        return bh01Record("03/07  09:15:00", extension, "00:02:05", "01012345678");
    }

    QByteArray dayFiles() {
        QByteArray bytes;
        for (const QFileInfo& file : QDir{folder.file("记录")}.entryInfoList(QDir::Files))
            bytes += readFile(file.filePath());
        return bytes;
    }

    QTemporaryDir home;
    const ProgramFolder folder{home.path()};
    Settings settings{folder};
    PseudoTerminal exchange{settings, 1};
    Database db;
};

TEST_F(PhoneProgramTest, RatesWhatItReceivesUpToTheMomentItIsTerminated) {
    Program phone{"phone", home.path()};
    waitUntilListening();
    exchange.send(record("801"));
    ASSERT_TRUE(waitUntil([this] { return db.exists("select 1 from lshdb"); }));

    exchange.send(record("802"));
    EXPECT_EQ(phone.stop(SIGTERM), 0);
    EXPECT_THAT(rowsOf(db, "select fjh, zhf from lshdb"), ElementsAre("801|1.47", "802|1.47"));
    EXPECT_THAT(rowsOf(db, "select zt from yxrzb"), ElementsAre("系统启动"));
    EXPECT_TRUE(dayFiles().contains(record("802") + "\r\nEXT: 802"));
}

TEST_F(PhoneProgramTest, StartsAgainAfterACrashAndEndsBehindAnOpenBox) {
    Program crashing{"phone", home.path()};
    waitUntilListening();
    EXPECT_FALSE(InstanceLock{folder}.acquire());
    crashing.stop(SIGKILL);

    // The second port is missing, and nobody is there to close the box that says so.
    settings.store({{"Ports/COM3", home.filePath("nothing")}});
    db.runScript("update xtcsb set doublePort = -1; insert into nrtel (xh) values ('1')");
    PseudoTerminal newLine{settings, 1};
    Program phone{"phone", home.path()};
    ASSERT_TRUE(waitUntil([&] { return newLine.isListenedTo(); }));
    newLine.send(record("801"));
    EXPECT_EQ(phone.stop(SIGINT), 0);
    EXPECT_THAT(rowsOf(db, "select fjh from lshdb union all select xh from nrtel"), ElementsAre("801"));
}

TEST_F(PhoneProgramTest, EndsOnADamagedDatabaseAndLeavesItAsItWas) {
    writeFile(folder.accountDatabase(), "no database at all");
    Program phone{"phone", home.path()};
    // The box that says so waits for somebody, and captures nothing meanwhile.
    ASSERT_TRUE(waitUntil([&] { return phone.errors.contains("account.mdb"); }));
    EXPECT_FALSE(exchange.isListenedTo());
    EXPECT_EQ(phone.stop(SIGTERM), EXIT_FAILURE);
    EXPECT_EQ(readFile(folder.accountDatabase()), "no database at all");
    EXPECT_FALSE(QDir{folder.file("记录")}.exists());
}

}  // namespace phone::test
