// The tabs that say which company prices a call: the names, the special numbers and the billing switches.
#include "rate_window_test.h"

namespace phone::test {

using CompaniesTest = RateWindowTest;

TEST_F(CompaniesTest, ANewNameReachesTheListsOfTabsThatWereShownBefore) {
    enter(window, "cbobdcompany", "2 电信公司二");
    chooseTab(window, Companies);
    chooseRow(window, "grddxgsb", 1);
    EXPECT_EQ(shown({"Label14", "txtdxname"}), "2|电信公司二");
    const QString name = QString(14, u'联') + "'s";
    expectRefusals("cmddxUpdate", {{"txtdxname", " ", "名称输入有误！"},
                                   {"txtdxname", name + "x", "名称输入有误！", " " + name + " "}});

    EXPECT_EQ(press("cmddxUpdate"), changed);
    EXPECT_EQ(gridRows(window, "grddxgsb")[1], "2|" + name);
    chooseTab(window, Local);
    EXPECT_EQ(shown({"cbobdcompany", "txtbddqmc"}), "2 " + name + "|二市话");
    EXPECT_THAT(runLog(), ElementsAre("由0007修改电信公司"));
}

TEST_F(CompaniesTest, ASpecialNumberHandsTheNextCallToItsCompanyWithoutALogRow) {
    setParams("multiRate = -1");
    chooseTab(window, SpecialNumbers);
    EXPECT_EQ(shown({"cbotsrate", "cbotsgs", "datatshmb"}), "否|1 电信公司一|-1/0");
    expectRefusals("cmdhmAdd", {{"txttshm", "", "号码有误！"},
                                {"txttshm", "12345678901", "号码有误！", " 193 "},
                                {"cbotsrate", "Y", "第二费率有误！", " 是 "}});
    enter(window, "cbotsgs", "2 电信公司二");
    EXPECT_EQ(press("cmdhmAdd"), "");
    EXPECT_THAT(gridRows(window, "grdtshmb"), ElementsAre("193|是|2"));
    EXPECT_EQ(shown({"txttshm", "cbotsrate", "cbotsgs", "datatshmb"}), "193|是|2 电信公司二|1/1");
    EXPECT_EQ(charge("19301088886666", 120), "0.5");

    enter(window, "cbotsgs", "3 电信公司三");
    EXPECT_EQ(press("cmdhmAdd"), "错误: 该号码已经存在，请检查！");
    EXPECT_EQ(press("cmdhmdel"), deleteAsked);
    EXPECT_THAT(rows("select * from tshmb"), IsEmpty());
    EXPECT_THAT(runLog(), IsEmpty());
}

TEST_F(CompaniesTest, SwitchesAreStoredTogetherAndPriceTheNextCall) {
    chooseTab(window, Switches);
    enter(window, "cbokgcompany", "2 电信公司二");
    enter(window, {{"cbodefcom_1", "2 电信公司二"}, {"cbodefcom_2", "3 电信公司三"}});
    expectRefusals("cmdgateconfirm", {{"cbosedrate_1", "Y", "第二费率有误！", " 是 "}});
    failWrites("yxrzb");
    EXPECT_THAT(press("cmdgateconfirm"), HasText("错误: 数据库错误"));
    healWrites();
    EXPECT_EQ(charge("01088886666", 120), "1");

    EXPECT_EQ(press("cmdgateconfirm"), changed);
    EXPECT_EQ(charge("01088886666", 120), "0.5");
    EXPECT_THAT(rows("select * from jfkgb where id <= 2"),
                ElementsAre("0|1|2|3|否|否|否", "1|1|1|1|否|否|否", "2|1|1|1|否|是|否"));
    EXPECT_THAT(runLog(), ElementsAre("由0007修改计费开关"));

    enter(window, "cbokgcompany", "1 电信公司一");
    EXPECT_EQ(shown({"cbodefcom_1", "cbosedrate_1"}), "2 电信公司二|否");
}

TEST_F(CompaniesTest, DamagedSwitchesAreNeverStoredAsCompanyZeroOrDroppedInSilence) {
    db.runScript("update jfkgb set gjgs = 9; delete from jfkgb where id = 1");
    site.loadDefaultCompanies();
    chooseTab(window, Switches);
    EXPECT_EQ(press("cmdgateconfirm"), "错误: 公司代号输入有误！");
    enter(window, {{"cbodefcom_2", "1 电信公司一"}, {"cbosedrate_0", "否"}});
    EXPECT_EQ(press("cmdgateconfirm"), changed);
    EXPECT_THAT(rows("select bddr, gndr from jfkgb where id = 1"), ElementsAre("否|是"));
}

}  // namespace phone::test
