#include "support/site_test.h"

#include "platform/files.h"

namespace phone::test {

TEST_F(SiteTest, AFirstStartMakesAUsableDatabase) {
    EXPECT_EQ(site.params.pbxModel1, "BH-01");
    EXPECT_TRUE(site.params.storeLocalCalls && !site.params.isHotel() && !site.params.doublePortOn &&
                !site.params.useOutputDb);
    EXPECT_EQ(site.params.monthStartDay, 1);
    EXPECT_THAT(rows("select (select count(*) from dxgs), (select count(*) from jfkgb), (select count(*) from zjgnb),"
                     " (select count(*) from zjgjb)"),
                ElementsAre("6|7|42|84"));
    EXPECT_THAT(rows("select gh, jb, substr(mm, 1, 7) from ygxxb"), ElementsAre("0000|高|$argon2"));
    EXPECT_EQ(checkPassword(db, "0000", " 0000 "), PasswordCheck::Accepted);
    EXPECT_EQ(checkPassword(db, "0000", "0001"), PasswordCheck::WrongPassword);
    EXPECT_EQ(checkPassword(db, "' or ''='", "0000"), PasswordCheck::UnknownOperator);

    Database reader{site.folder.accountDatabase(), "Qm7r9t2v4x8", Database::Access::ReadOnly};
    EXPECT_EQ(reader.value("pragma journal_mode").text(), "wal");
}

TEST_F(SiteTest, WorkingTablesHaveTheColumnsOfTheirSources) {
    const auto columns = [&](const QString& table) {
        QStringList names;
        for (const Record& column : db.query("pragma table_info(" + table + ")")) names << column["name"].text();
        return names;
    };
    for (const QString table : {"lshdb", "fjhfb", "tjrbb", "fjybb", "bmybb", "fjjsb"})
        EXPECT_EQ(columns(table + "temp"), columns(table));
}

TEST(Site, ADatabaseThatIsNotOursIsLeftUntouched) {
    const QTemporaryDir home;
    const ProgramFolder folder{home.path()};
    const QString path = folder.accountDatabase();
    const FakeClock clock;
    const auto expectRefused = [&](const char* what) {
        const QByteArray before = readFile(path);
        EXPECT_THROW(Site(folder, clock), Failure) << what;
        EXPECT_EQ(readFile(path), before) << what;
    };
    Site{folder, clock};
    const QByteArray sound = readFile(path);

    writeFile(path, sound.left(sound.size() / 2));
    expectRefused("cut short");
    writeFile(path, {});
    expectRefused("empty");
    Database{path, ""}.runScript("pragma user_version = 1; create table xtcsb (a)");
    expectRefused("no password");
    writeFile(path, sound);
    Settings{folder}.store({{"Database/Password", "other"}});
    expectRefused("another password");
}

TEST(Site, AFirstStartThatACrashCutShortIsMadeAfresh) {
    const QTemporaryDir home;
    const ProgramFolder folder{home.path()};
    const QString draft = folder.accountDatabase() + ".new";
    const FakeClock clock;
    writeFile(draft, "half a database");
    writeFile(draft + "-journal", "and its journal");
    {
        Site site{folder, clock};
        EXPECT_THAT(rowsOf(site.db, "select count(*) from dxgs"), ElementsAre("6"));
    }
    EXPECT_FALSE(QFile::exists(draft));
    EXPECT_FALSE(QFile::exists(draft + "-journal"));
}

TEST_F(SiteTest, ParametersThatCannotBeReadStayAsTheyWere) {
    setParams("fwl = 12.5, ajxx = 10.125, qsmz = 2.5, shfw = 0.3, bj = 1, doublePort = -1, jxcs2 = 'EIP '");
    EXPECT_EQ(site.params.serviceRate, 0.12f);
    EXPECT_EQ(site.params.depositFloor.plainText(), "10.12");
    EXPECT_TRUE(site.params.eipMode());

    setParams("ajxx = null, qsmz = 40000, shfw = null, bj = null, ycrq = 5, jxcs2 = 'eip'");
    EXPECT_EQ(site.params.depositFloor, Money{});
    EXPECT_EQ(site.params.minSeconds, 2);
    EXPECT_EQ(site.params.localFee.plainText(), "0.3");
    EXPECT_TRUE(site.params.useDiscount);
    EXPECT_EQ(site.params.monthStartDay, 5);
    EXPECT_FALSE(site.params.eipMode());

    db.run("update jfkgb set bdgs = 2, gngs = null, gjgs = 3");
    site.loadDefaultCompanies();
    EXPECT_EQ(site.companies.localCompany, 2);
    EXPECT_EQ(site.companies.intlCompany, 1);
}

}  // namespace phone::test
