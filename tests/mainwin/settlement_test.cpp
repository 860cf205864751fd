#include "mainwin/settlement/settlement.h"

#include "mainwin/settlement/schedule.h"
#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {

TEST(BillingMonth, IsNamedAfterTheMonthThatHoldsMostOfIt) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "2024-03-01", "2024-03"},  {10, "2024-01-05", "2023-12"}, {10, "2024-03-10", "2024-03"},
        {14, "2024-03-14", "2024-03"}, {15, "2024-03-15", "2024-04"}, {20, "2024-03-19", "2024-03"},
        {20, "2024-12-25", "2025-01"}};
    for (const auto& [startDay, day, month] : cases)
        EXPECT_EQ(monthText(getMonth(toDate(QString{day}), startDay)), month) << day;
}

class SettlementTest : public SiteTest {
protected:
    SettlementTest() {
        db.runScript(R"(
            insert into bmxxb (bmh, bmmc) values ('A', '客房'), ('B', '空');
            insert into fjxxb (fjh, xm, bmh, yzf) values ('801', 'O''Neil', 'A', 10), ('802', '李', 'A', null), ('803', '王', 'gone', 5);
            insert into fjhfb (fjh, zhf, gnct) values ('801', 7, 7), ('803', 3, 3);
            insert into lshdb (fjh, bmh, rq, dhhm, zhf, fwf, jsrq, gh, yf) values
                ('801', 'A', '2024-02-29', '6123', 0.25, 0.125, null, null, null),
                ('801', 'A', '2024-02-29', '0179', 123456.78, 0, null, null, null),
                ('801', 'A', '2024-02-29', '0044', 8, 1, null, null, null),
                ('801', 'A', '2024-02-28', '17951', 2, 0, null, null, null),
                ('802', 'A', '2024-02-29', '17951', 4, 0, '2024-02-29', '0000', null),
                ('803', 'gone', '2024-02-28', '010', 3, 0, null, null, null),
                ('801', 'A', '2024-01-31', '010', 50, 0, '2024-02-01', '#9999', '2024-01'))");
        clock.set("2024-03-01 00:06:00");
    }

    QStringList stamps() { return rows("select jsrq, gh, yf, count(*) from lshdb group by 1, 2, 3"); }
};

TEST_F(SettlementTest, ADayIsSummedByClassOnce) {
    forDayCheckOut(site);
    db.run("update lshdb set zhf = 0");
    forDayCheckOut(site);
    clock.advance(86400);
    forDayCheckOut(site);
    EXPECT_THAT(rows("select * from tjrbb"),
                ElementsAre("2024-02-29|123469.03|2024-03|0.12|123456.78|7|4|1.12", "2024-03-01|0|2024-03|0|0|0|0|0"));
}

TEST_F(SettlementTest, AnEnterpriseSettlesEveryOpenCallAndClearsItsTotals) {
    EXPECT_TRUE(forMonthCheckOut(site));
    EXPECT_FALSE(forMonthCheckOut(site));
    const QString head = "2024-02|2024-03-01|00:06:00|", period = "|2024-02-01|2024-02-29|";
    EXPECT_THAT(rows("select * from fjybb"),
                ElementsAre(head + "801|O'Neil|A|客房" + period + "123477.03|10|#9999|0.12|123456.78|7|2|1.12",
                            head + "802|李|A|客房" + period + "0|0|#9999|0|0|0|0|0"));
    EXPECT_THAT(rows("select * from bmybb"),
                ElementsAre(head + "A|客房" + period + "123477.03|#9999|0.12|123456.78|7|2|1.12|10",
                            head + "B|空" + period + "0|#9999|0|0|0|0|0|0"));
    EXPECT_THAT(rows("select fjh, zhf, gnct from fjhfb"), ElementsAre("801|0|0", "803|3|3"));
    EXPECT_THAT(stamps(),
                ElementsAre("2024-02-01|#9999|2024-01|1", "2024-02-29|0000|~|1", "2024-03-01|#9999|2024-02|5"));
}

TEST_F(SettlementTest, AHotelCountsCheckedOutCallsAndLeavesTheRoomsOpen) {
    setParams("sybb = 1");
    forMonthCheckOut(site);
    EXPECT_THAT(rows("select fjh, zhf, ip from fjybb"), ElementsAre("801|123477.03|2", "802|4|4"));
    EXPECT_THAT(rows("select fjh, zhf from fjhfb"), ElementsAre("801|7", "803|3"));
    EXPECT_THAT(stamps(), ElementsAre("~|~|2024-02|5", "2024-02-01|#9999|2024-01|1", "2024-02-29|0000|2024-02|1"));
}

TEST_F(SettlementTest, WithoutAListedDepartmentNothingIsStamped) {
    db.run("update fjxxb set bmh = 'gone'");
    const QStringList before = stamps();
    EXPECT_FALSE(forMonthCheckOut(site));
    EXPECT_EQ(stamps(), before);
}

class ScheduleTest : public SettlementTest {
protected:
    void ticks(int count) {
        for (int i = 0; i < count; ++i) schedule.tick();
    }

    QString rowCounts() { return rows("select (select count(*) from tjrbb), (select count(*) from fjybb)").first(); }

    Activity activity;
    SettlementSchedule schedule{site, activity};
};

TEST_F(ScheduleTest, RunsOnTheSixthTickAfterMidnightOnceTheBatchIsRated) {
    ticks(10);
    clock.advance(86400);
    ticks(5);
    EXPECT_FALSE(activity.checkingOut);

    QStringList messages;
    QObject::connect(&activity, &Activity::message, [&](const QString& text) { messages << text; });
    activity.portPending = true;
    ticks(1);
    EXPECT_TRUE(activity.checkingOut);
    EXPECT_THAT(messages, IsEmpty());
    activity.portPending = false;
    ASSERT_TRUE(waitUntil([this] { return !activity.checkingOut; }));
    EXPECT_THAT(messages, ElementsAre("进行每日/月的话务结算！", ""));
    EXPECT_EQ(rowCounts(), "1|0");
    ticks(10);
    EXPECT_FALSE(activity.checkingOut);
}

TEST_F(ScheduleTest, AMonthThatFailsWritesNothingAndSaysSo) {
    failWrites("lshdb");
    clock.set("2024-04-01 00:06:00");
    ticks(6);
    ASSERT_TRUE(waitUntil([this] { return !activity.checkingOut; }));
    EXPECT_THAT(notices, ElementsAre(HasText("月结算失败")));
    EXPECT_EQ(rowCounts(), "1|0");
    EXPECT_THAT(rows("select zhf from fjhfb"), ElementsAre("7", "3"));
}

}  // namespace phone::test
