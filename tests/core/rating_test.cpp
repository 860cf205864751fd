#include "core/rating/rate_call.h"
#include "platform/files.h"
#include "support/site_test.h"

namespace phone::test {

class RatingTest : public SiteTest {
protected:
    RatingTest() {
        db.runScript(R"(
            delete from bdflb; delete from gnflb; delete from gjflb;
            insert into bdflb (dm, dqmc, dh, fl, scms, fl2, scms2, jffl, id) values
                ('1', '接入', '1', 0.22, 180, 0.11, 60, '4', 1), ('2', '卡', '1', 0.22, 180, 0.11, 60, '4', 1),
                ('6', '市话', '1', 0.22, 180, 0.11, 60, '4', 1), ('7', '农话', '3', 0.5, 60, 0, 0, '4', 1);
            insert into gnflb (dm, dqmc, fl, scms, fl2, scms2, ipfl, ipsc, id) values
                ('010', '北京', 0.5, 60, 0.2, 6, 0.3, 60, 1), ('020', '广州', 1, 100, 0, 0, 0, 0, 1),
                ('021', '上海', 0.3, 60, 0.2, 60, 0, 0, 1), ('010', '北京二', 0.4, 60, 0.1, 60, 0.15, 60, 2);
            insert into gjflb (dm, dqmc, fl, scms, ipfl, ipsc, nb, id) values
                ('00852', '香港', 2, 60, 1.5, 60, 1, 1), ('00886', '台湾', 2, 60, 0, 0, 0, 1), ('0044', '英国', 8, 60, 0, 0, 0, 1))");
    }

    void rate(const QString& number, int seconds, const QString& start = "10:00:00",
              const QString& extension = "8001") {
        const QDateTime from = moment("2024-03-07 " + start), to = from.addSecs(seconds);
        DayFile dayFile{site};
        rateCall(site, {extension, from.date(), from.time(), to.date(), to.time(), seconds, number, "01", " 12 "},
                 dayFile);
    }

    // The columns of the call's log row; empty when it gets none.
    QString logged(const QString& columns, const QString& number, int seconds = 60, const QString& start = "10:00:00") {
        db.run("delete from lshdb");
        rate(number, seconds, start);
        return rows("select " + columns + " from lshdb").join('\n');
    }

    QStringList totals() { return rows("select fjh, zhf, bdhf, gnct, gjct, ip, fwf from fjhfb"); }

    void makeExportDatabase() {
        Database{home.filePath("output.mdb"), "", Database::Access::Create}.runScript(
            "create table 流水话单表 (分机号, 日期, 起始时间, 总话费, 时长, 服务费, 费率, 号码, 地区)");
    }
};

TEST_F(RatingTest, AFirstCallMakesItsExtensionLogRowTotalsAndDayFileLine) {
    setParams("fwl = 25");
    rate(" 01012345678 ", 59, "23:59:30", " 80'1");
    rate("66666666", 3725, "10:00:00", "80'1");

    EXPECT_THAT(
        rows("select * from lshdb"),
        ElementsAre(
            "0|80'1|XXX|其它部门|姓名|2024-03-07|23:59:30|0.62|0.125|01|00:00:59|0.5|0|01012345678|北京|~|~|~|~",
            "1|80'1|XXX|其它部门|姓名|2024-03-07|10:00:00|5.77|1.155|01|01:02:05|0.22|21|66666666|市话|~|~|~|~"));
    EXPECT_THAT(totals(), ElementsAre("80'1|6.4|5.775|0.625|0|0|1.28"));
    EXPECT_THAT(rows("select fjh, xm, bmh, mm, kz from fjxxb"), ElementsAre("80'1|姓名|XXX|12|3"));
    EXPECT_TRUE(
        dayFileBytes().startsWith("EXT: 80'1 Start Date&Time: 2024-03-07 23:59:30 End Date&Time: 2024-03-08 00:00:29 "
                                  "Phone Num: 01012345678 Time Last: 59\r\n"));
}

TEST_F(RatingTest, ChargesByPeriod) {
    const struct {
        const char* number;
        int seconds;
        const char* plain;
        const char* withSecondRate;
    } cases[] = {
        {"010", 0, "0|0", "0|0"},
        {"010", 60, "0.5|0", "0.5|0"},
        {"010", 61, "1|0", "0.7|0"},
        {"010", 150, "1.5|0", "3.5|0"},
        {"020", 1, "0|0", "0|0"},    // exactly the grace: half goes to even
        {"020", 201, "2|0", "0|0"},  // and a second period of 0 charges nothing
        {"020", 301, "4|0", "0|0"},
        {"099", 60, "0|0", "0|0"},  // no rate, yet logged
        {"6", 181, "0.44|2", "0.33|2"},
        {"6", 400, "0.66|3", "0.66|5"},
        {"17951010", 150, "1.12|4", "1.12|4"},
        {"17951", 150, "1.12|4", "1.12|4"},  // without a destination, the first domestic code prices it
        {"1795100852", 61, "3.22|3", "3.22|3"},
        {"17951020", 150, "0.22|1", "0.22|1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logged("zhf, jfcs", c.number, c.seconds), c.plain) << c.number << ' ' << c.seconds;
    db.run("delete from jfkgb where id = 1");  // a missing switch row counts as on
    for (const auto& c : cases)
        EXPECT_EQ(logged("zhf, jfcs", c.number, c.seconds), c.withSecondRate) << c.number << ' ' << c.seconds;
}

// A rate is read in single precision and each charge is worked out in double before it is stored into float: the
// half cents of these calls fall the other way under any other widths.
TEST_F(RatingTest, ChargesKeepTheWidthsOfTheirTerms) {
    db.run(
        "insert into gnflb (dm, dqmc, fl, scms, fl2, scms2, id) values"
        " ('031', '石家庄', 0.025, 60, 0, 0, 1), ('032', '唐山', 0.005, 60, 0.005, 60, 1),"
        " ('033', '邯郸', 0.00583, 1, 0, 0, 1)");
    EXPECT_EQ(logged("zhf, fl", "031"), "0.03|0.025");
    // The log shows the rate that the charge was worked out with.
    EXPECT_EQ(logged("zhf, fl", "033", 3600), "20.99|0.00583");
    db.run("update jfkgb set gndr = '是' where id = 1");
    EXPECT_EQ(logged("zhf", "032", 60 + 30 * 60), "0.16");
}

TEST_F(RatingTest, EachClassHasItsOwnSwitchFeeAndTotal) {
    setParams("fwff = 1, shfw = 0.01, nhfw = 0.02, gnfw = 0.03, gjfw = 0.04, gafw = 0.05, twfw = 0.06");
    const std::pair<const char*, const char*> fees[] = {{"6", "0.01"},         {"7", "0.02"},     {"010", "0.03"},
                                                        {"0044", "0.04"},      {"00852", "0.05"}, {"00886", "0.06"},
                                                        {"1795100852", "0.01"}};
    for (const auto& [number, fee] : fees) EXPECT_EQ(logged("fwf", number), fee) << number;
    EXPECT_THAT(totals(), ElementsAre("8001|15.16|0.75|0.53|12.15|1.73|0.22"));

    db.run("update jfkgb set gndr = '是' where id = 1");
    EXPECT_EQ(logged("zhf", "010", 61), "0.73");
    EXPECT_EQ(logged("zhf", "6", 181), "0.45");
    EXPECT_EQ(logged("zhf", "0044", 61), "16.04");
}

TEST_F(RatingTest, ControlCodesAndTheMinimumDuration) {
    setParams("fwl = 10, qsmz = 6");
    EXPECT_EQ(logged("zhf", "010", 5), "");
    EXPECT_EQ(logged("zhf", "010", 6), "0.55");
    EXPECT_EQ(logged("zhf, fwf", "17951010", 150), "1.23|0.112");  // the share is of the IP charge too
    const std::pair<const char*, const char*> cases[] = {{"0", ""}, {"null", ""}, {"1", "0.5|0"}, {"2", "0.05|0.05"}};
    for (const auto& [kz, stored] : cases) {
        db.run(QString{"update fjxxb set kz = "} + kz);
        EXPECT_EQ(logged("zhf, fwf", "010"), stored) << kz;
    }
}

TEST_F(RatingTest, BillingModesDecideWhatIsChargedAndLogged) {
    setParams("fwff = 1, shfw = 0.1");
    const std::pair<const char*, const char*> cases[] = {
        {"1", ""}, {"", ""}, {"x", ""}, {"2", "8001|0|0|0|0|0|0"}, {"3", "8001|0.62|0|0|0|0.62|0.1"}};
    for (const auto& [mode, total] : cases) {
        db.runScript(QString{"delete from fjhfb; update bdflb set jffl = '%1'"}.arg(mode));
        EXPECT_EQ(logged("zhf", "17951010"), "") << mode;
        EXPECT_EQ(totals().join(""), total) << mode;
    }
    db.runScript("update bdflb set jffl = '4'; update fjhfb set zhf = null, bdhf = null");
    setParams("shcd = 0");
    EXPECT_EQ(logged("zhf", "6"), "");
    EXPECT_THAT(totals(), ElementsAre("8001|0.32|0.32|0|0|0.62|0.2"));
}

TEST_F(RatingTest, TheLocalLookUpWalksBack) {
    const struct {
        const char* codes;
        const char* number;
        const char* taken;
    } cases[] = {{"825,82,8", "8261", "82"},
                 {"825,82,8", "8251", "825"},
                 {"8,85,869", "8611", "8"},
                 {"16,15", "1234", "15"},
                 {"85", "8111", "85"},
                 {"85", "9111", ""},
                 {"85", "", ""},
                 {"85,86", "%", ""},
                 {"85,86", "8", "85"},
                 {"85,86,8_", "8_1", "8_"}};
    for (const auto& c : cases) {
        db.run("delete from bdflb");
        for (const QString& code : QString{c.codes}.split(','))
            db.insert("bdflb", {{"dm", code}, {"dqmc", code}, {"id", 1}});
        EXPECT_EQ(logged("dqmc", c.number), c.taken) << c.codes << ' ' << c.number;
    }
}

TEST_F(RatingTest, ALongDistanceNumberTakesTheLongestPrefixThatStillFindsACode) {
    db.run("delete from gnflb");
    for (const char* code : {"0105", "0101", "01"}) db.insert("gnflb", {{"dm", code}, {"dqmc", code}, {"id", 1}});
    const std::pair<const char*, const char*> cases[] = {
        {"0101234", "0101"}, {"0109", "0101"}, {"0199", "01"}, {"0", ""}, {"0201", ""}};
    for (const auto& [number, taken] : cases) EXPECT_EQ(logged("dqmc, zhf", number), taken + QString{"|0"}) << number;
}

TEST_F(RatingTest, SpecialNumbersChooseTheCompany) {
    db.run("insert into tshmb values ('12', '否', 2), ('125', '是', 2), ('17909', '否', 2)");
    const QString columns = "dhhm, dqmc, zhf, fl";
    EXPECT_EQ(logged(columns, "125010", 120), "125010|接入|0.22|0.22");
    EXPECT_EQ(logged(columns, "17909010", 120), "17909010|IP 北京二|0.52|0.15");
    setParams("multiRate = -1");
    EXPECT_EQ(logged(columns, "125010", 120), "010|北京二|0.5|0.4");
    EXPECT_EQ(logged(columns, "126010", 120), "126010|接入|0.22|0.22");
    EXPECT_EQ(logged(columns, "17909010", 120), "17909010|IP 北京二|0.52|0.15");
    EXPECT_EQ(logged(columns, "2001234", 120), "200|卡|0.22|0.22");
}

TEST_F(RatingTest, InEipModeALongDistanceCallWaitsForItsMatch) {
    setParams("doublePort = -1, jxcs2 = 'EIP'");
    rate("0101234", 60);
    EXPECT_THAT(
        rows("select fjh, qsrq, qssj, jsrq, jssj, timeLast, password, dhhm, zjh, r_date, isdelete from eip_pbx"),
        ElementsAre("8001|2024-03-07|10:00:00|2024-03-07|10:01:00|60|12|0101234|01|2024-03-07 10:00:00|0"));
    EXPECT_THAT(rows("select fjh from fjxxb"), IsEmpty());
    EXPECT_FALSE(dayFileBytes().contains("EXT: "));

    // The test is on the number as the exchange printed it.
    EXPECT_EQ(logged("dhhm", " 0101234"), "0101234");
    EXPECT_EQ(logged("dhhm", "6123"), "6123");
    db.run("delete from lshdb");
    DayFile dayFile{site};
    rateCall(site, {"8001", clock.today(), {10, 0}, clock.today(), {10, 1}, 60, "0101234"}, dayFile,
             EipParking::AlreadyMatched);
    EXPECT_THAT(rows("select dhhm, zhf from lshdb"), ElementsAre("0101234|0.5"));
    EXPECT_THAT(rows("select count(*) from eip_pbx"), ElementsAre("1"));
}

TEST_F(RatingTest, ANewExtensionJoinsTheDepartmentForOthers) {
    db.run("insert into bmxxb (bmh, bmmc) values ('XXX', '客房'), ('D1', '前台')");
    db.run("insert into fjxxb (fjh, xm, bmh, kz) values ('8003', '王', 'D9', 3)");
    DayFile dayFile{site};
    for (const char* extension : {"8002", "8002", "8003"})
        rateCall(site, {extension, clock.today(), {10, 0}, clock.today(), {10, 1}, 60, "010", "01", "   "}, dayFile);
    EXPECT_THAT(rows("select fjh, xm, bmh, mm, kz, yzf from fjxxb order by fjh"),
                ElementsAre("8002|姓名|XXX|无|3|0", "8003|王|D9||3|0"));
    EXPECT_THAT(rows("select bmh, bmmc from bmxxb order by rowid"), ElementsAre("XXX|客房", "D1|前台"));
    EXPECT_THAT(rows("select fjh, bmh, bmmc, xm from lshdb"),
                ElementsAre("8002|XXX|客房|姓名", "8002|XXX|客房|姓名", "8003|D9||王"));
    EXPECT_THAT(rows("select fjh, bmh, bmmc, zhf from fjhfb order by fjh"),
                ElementsAre("8002|XXX|客房|1", "8003|D9||0.5"));
}

TEST_F(RatingTest, ABadExtensionLeavesOnlyItsDayFileLine) {
    for (const char* extension : {"  ", "123456789"}) rate("010", 60, "10:00:00", extension);
    EXPECT_THAT(notices, ElementsAre("错误话单: 分机号出错!", "错误话单: 分机号出错!"));
    EXPECT_EQ(dayFileBytes().count("EXT: "), 2);
    rate("010", 60, "10:00:00", "一二三四五六七八");
    EXPECT_THAT(rows("select fjh from fjxxb"), ElementsAre("一二三四五六七八"));
}

TEST_F(RatingTest, TheLogRowAndTheTotalsAreStoredTogetherOrNotAtAll) {
    makeExportDatabase();
    setParams("Output = -1");
    failWrites("fjhfb");
    EXPECT_THROW(rate("010", 60), Failure);
    EXPECT_THAT(rows("select id from lshdb"), IsEmpty());
    EXPECT_TRUE(dayFileBytes().contains("Phone Num: 010"));

    healWrites();
    db.run("insert into lshdb (id) values (16777216)");
    rate("17951010", 150);
    EXPECT_THAT(rows("select id from lshdb"), ElementsAre("16777216", "16777217"));
    Database output{home.filePath("output.mdb"), ""};
    EXPECT_THAT(rowsOf(output, "select * from 流水话单表"),
                ElementsAre("8001|2024-03-07|10:00:00|1.12|00:02:30|0|0.22|17951010|IP 北京"));
}

TEST_F(RatingTest, AFailingExportOrDayFileIsReportedAndCostsNoCall) {
    setParams("Output = -1");
    writeFile(home.filePath("记录"), "in the way");
    EXPECT_EQ(logged("zhf", "010"), "0.5");
    EXPECT_THAT(notices, ElementsAre(HasText("记录"), HasText("话单输出失败")));
    EXPECT_FALSE(site.output.exists());
}

class BandsTest : public RatingTest {
protected:
    BandsTest() {
        setParams("bj = -1");
        db.run(
            "update zjgnb set zjds = 2, jssj1 = '07:00:00', zjl1 = 0.5, qssj2 = '07:00:00', jssj2 = '23:59:59' where id = 1");
    }

    QString charged(const QString& start, int seconds) { return logged("zhf, jfcs", "021", seconds, start); }

    void addDateRow(const QString& table, const QString& date, double factor, Database::Columns owner) {
        owner.insert(owner.end(),
                     {{"zjrq", date}, {"qssj1", "00:00:00"}, {"jssj1", "23:59:59"}, {"zjl1", factor}, {"zjds", 1}});
        db.insert(table, owner);
    }
};

TEST_F(BandsTest, TheUnfinishedUnitIsCarriedIntoTheNextBand) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"06:58:30", 200, "0.9|4"},
        {"06:59:30", 100, "0.45|2"},
        {"06:59:10", 70, "0.15|2"},
        {"10:00:00", 60, "0.3|1"},
        {"10:00:00", 61, "0.6|2"},
        {"23:59:00", 120, "0.45|2"},
        {"23:59:59", 60, "0.15|1"},
        {"10:00:00", 0, "0|0"},
        {"13:00:00", 39599 + 60, "198.15|661"},  // carries 59 seconds out of a share that 16 bits would not hold
    };
    for (const auto& [start, seconds, stored] : cases)
        EXPECT_EQ(charged(start, seconds), stored) << start << ' ' << seconds;
}

TEST_F(BandsTest, EachDayHasItsOwnRow) {
    addDateRow("zjgnb", "2024-03-07", 0.1, {{"id", 2}});
    addDateRow("zjgnb", "2024-03-08", 0, {{"id", 1}});
    addDateRow("zjgnb", "2024-03-09", 0.2, {{"id", 1}});
    EXPECT_EQ(charged("23:59:00", 59 + 86399 + 179), "0.42|1444");

    addDateRow("zjgjb", "2024-03-07", 0.5, {{"id", 1}, {"nb", 1}});
    EXPECT_EQ(logged("zhf", "00852"), "1");
    EXPECT_EQ(logged("zhf", "00886"), "2");
}

TEST_F(BandsTest, TheSecondPeriodIsChargedFromItsOwnStart) {
    db.runScript("update jfkgb set gndr = '是'; update gnflb set fl = 0.6, scms = 180");
    EXPECT_EQ(logged("zhf, jfcs, qssj", "021", 250), "1|3|10:00:00");
    EXPECT_EQ(charged("10:00:00", 180), "0.6|1");
    EXPECT_EQ(charged("06:57:00", 250), "0.7|3");
    db.run("update zjgnb set zjl1 = 0");
    EXPECT_EQ(charged("06:57:00", 250), "0|1");

    // No single period comes to a cent, but the call is not free.
    db.runScript("update zjgnb set zjl1 = 0.3; update gnflb set fl = 0.01, scms = 6, fl2 = 0.01, scms2 = 6");
    EXPECT_EQ(charged("01:00:00", 606), "0.3|101");
}

TEST_F(BandsTest, ADayWithoutAUsableRowIsChargedInFull) {
    for (const char* damage : {"update zjgnb set qssj1 = '01:00:00'",
                               "update zjgnb set qssj1 = '00:00:00', zjl2 = null", "delete from zjgnb"}) {
        db.run(damage);
        EXPECT_EQ(charged("00:30:00", 120), "0.6|2") << damage;
    }
    db.run("update gnflb set scms = 0");
    EXPECT_EQ(charged("00:30:00", 120), "0|0");
}

}  // namespace phone::test
