#include "rate_window_test.h"

namespace phone::test {

using DiscountTabTest = RateWindowTest;

const QString added = "成功: 成功添加折扣！";
const QString updated = "成功: 成功更新折扣！";
const QString dayTaken = "错误: 您所输入的日期已存在，请重新输入！";

TEST_F(DiscountTabTest, BandsAreCheckedInOrderAndADateRowPricesTheNextCall) {
    setParams("bj = -1");
    chooseTab(window, DomesticDiscounts);
    enter(window, {{"cbozjds_0", "4"}, {"dtzjbrq_0", "2031-03-07"}, {"dtzjbqssj1_0", "00:00:01"}});
    expectRefusals("cmdzjbAdd_0", {{"dtzjbjssj1_0", "00:00:00", "结束时间1应大于起始时间1！", "07:00:00"},
                                   {"txtzjbzj1_0", "", "折价率1有误！", "0"},
                                   {"dtzjbqssj2_0", "06:59:59", "起始时间2应大于结束时间1！", "07:00:00"},
                                   {"dtzjbjssj2_0", "06:59:59", "结束时间2应大于起始时间2！", "07:00:00"},
                                   {"txtzjbzj2_0", "半价", "折价率2有误！", "0.125"},
                                   {"dtzjbqssj3_0", "01:00:00", "起始时间3应大于结束时间2！", "07:00:00"},
                                   {"dtzjbjssj3_0", "01:00:00", "结束时间3应大于起始时间3！", "21:00:00"},
                                   {"txtzjbzj3_0", "1.01", "折价率3有误！", "0.6"},
                                   {"dtzjbqssj4_0", "20:00:00", "起始时间4应大于结束时间3！", "21:00:00"},
                                   {"dtzjbjssj4_0", "20:00:00", "结束时间4应大于起始时间4！", "23:59:59"},
                                   {"txtzjbzj4_0", "-0.1", "折价率4有误！", "1"},
                                   {"dtzjbqssj1_0", "00:00:01", "时间总长不到24小时，请检查！", "00:00:00"}});

    EXPECT_EQ(charge("01088886666"), "0.5");
    EXPECT_EQ(press("cmdzjbAdd_0"), added);
    EXPECT_EQ(gridRows(window, "grdzjgnb").value(7),
              "|2024-03-07|00:00:00|07:00:00|0|07:00:00|07:00:00|0.12|07:00:00|21:00:00|0.6|21:00:00|23:59:59|1|4|1");
    EXPECT_EQ(charge("01088886666"), "0.3");

    chooseRow(window, "grdzjgnb", 7);
    EXPECT_EQ(press("cmdzjbDel_0"), deleteAsked);
    EXPECT_EQ(charge("01088886666"), "0.5");
    EXPECT_THAT(runLog(), ElementsAre("由0007增加话费折扣", "由0007删除话费折扣"));
}

TEST_F(DiscountTabTest, AWeekdayRowKeepsItsDayAndCannotBeDeleted) {
    db.run("update zjgjb set zjl1 = 0.375, zjl3 = null where zjxq = '3'");
    chooseTab(window, AbroadDiscounts);
    chooseRow(window, "grdzjgjb", 2);
    EXPECT_EQ(shown({"cbozjbsj_1", "dtzjbrq_1", "cbozjds_1", "txtzjbzj1_1", "txtzjbzj3_1", "cbozjbnb"}),
              "3 星期三|2024-03-07|1|0.38||0");
    EXPECT_FALSE(find(window, "cmdzjbDel_1").isEnabled());

    enter(window, "cbozjbsj_1", "具体日期");
    EXPECT_EQ(press("cmdzjbUpdate_1"), "错误: 时间有误！");
    enter(window, {{"cbozjbsj_1", "5 星期五"}, {"cbozjbnb", "1"}});
    EXPECT_EQ(press("cmdzjbUpdate_1"), dayTaken);

    // Bands that are not in use are stored unchecked.
    enter(window, {{"cbozjbnb", "0"},
                   {"dtzjbqssj2_1", "09:00:00"},
                   {"txtzjbzj2_1", "0.5"},
                   {"txtzjbzj3_1", "0.12501"},
                   {"txtzjbzj4_1", "?"}});
    EXPECT_EQ(press("cmdzjbUpdate_1"), updated);
    EXPECT_EQ(gridRows(window, "grdzjgjb").value(2),
              "3||00:00:00|23:59:59|0.38|09:00:00|00:00:00|0.5|00:00:00|00:00:00|0.13|00:00:00|00:00:00|1|1|0|1");
    EXPECT_THAT(runLog(), ElementsAre("由0007更新话费折扣"));

    // A category that is not stored is not taken over from the row shown before.
    db.run("update zjgjb set nb = null where zjxq = '4' and id = 2");
    enter(window, "cbozjbcompany_1", "2 电信公司二");
    EXPECT_EQ(shown({"cbozjbsj_1", "cbozjbnb"}), "4 星期四|");
    EXPECT_EQ(press("cmdzjbUpdate_1"), "错误: 折价类别输入有误！");
}

TEST_F(DiscountTabTest, ADateHasOneRowForEachCompanyAndCategory) {
    chooseTab(window, AbroadDiscounts);
    const auto add = [&](const QString& date, const QString& category) {
        enter(window, {{"dtzjbrq_1", date}, {"cbozjbnb", category}});
        return press("cmdzjbAdd_1");
    };
    EXPECT_EQ(add("2024-10-01", "0"), added);
    EXPECT_EQ(add("2025-10-01", "0"), dayTaken);
    enter(window, "cbozjbcompany_1", "2 电信公司二");
    EXPECT_EQ(add("2024-10-01", "0"), added);
    EXPECT_EQ(add("2024-10-01", "1"), added);
    EXPECT_EQ(add("2024-05-01", "0"), added);

    chooseRow(window, "grdzjgjb", 7);
    EXPECT_EQ(shown({"cbozjbsj_1", "dtzjbrq_1"}), "具体日期|2024-05-01");
    enter(window, {{"cbozjbsj_1", "1 星期一"}, {"dtzjbrq_1", "2024-10-01"}});
    EXPECT_EQ(press("cmdzjbUpdate_1"), dayTaken);
    chooseRow(window, "grdzjgjb", 8);
    enter(window, "cbozjbnb", "1");
    EXPECT_EQ(press("cmdzjbUpdate_1"), dayTaken);
    enter(window, "cbozjbnb", "0");
    EXPECT_EQ(press("cmdzjbUpdate_1"), updated);

    clock.set("2025-01-02 09:00:00");
    chooseRow(window, "grdzjgjb", 7);
    EXPECT_EQ(press("cmdzjbUpdate_1"), updated);
    EXPECT_EQ(add("2024-02-29", "0"), "错误: 时间有误！");
    EXPECT_THAT(rows("select zjrq, nb, id from zjgjb where zjxq = '' and seq = 90 order by rowid"),
                ElementsAre("2024-10-01|0|1", "2024-10-01|0|2", "2024-10-01|1|2", "2025-05-01|0|2"));
}

TEST_F(DiscountTabTest, WithoutRowsThereIsNothingToDeleteAndNoBandCountYet) {
    db.run("delete from zjgnb");
    chooseTab(window, DomesticDiscounts);
    EXPECT_FALSE(find(window, "cmdzjbDel_0").isEnabled());
    EXPECT_EQ(press("cmdzjbAdd_0"), "错误: 折价段数有误！");
}

}  // namespace phone::test
