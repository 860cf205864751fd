#include "rate_window_test.h"

namespace phone::test {

using RateTabTest = RateWindowTest;

const QStringList localBoxes{"txtbddm",  "txtbddqmc", "cbobddh",   "txtbdfl1",  "txtbdsc1",    "txtbdfl2",
                             "txtbdsc2", "txtbdtsfl", "txtbdtssc", "cbobdjffs", "cbobdcompany"};

TEST_F(RateTabTest, TheBoxesFollowTheCurrentRowOfTheChosenCompany) {
    EXPECT_THAT(gridRows(window, "grdbdflb"),
                ElementsAre("6 |市话|1|0.22 |180|0.11 |60|0.00 |0|4|1", "8|郊区|3|0.50 |60|0.20 |30|0.10 |6|3|1"));
    EXPECT_EQ(shown(localBoxes), "6|市话|1 市话|0.22|180|0.11|60|0|0|4 计费，存单|1 电信公司一");

    chooseRow(window, "grdbdflb", 1);
    chooseTab(window, Domestic);
    chooseTab(window, Local);
    enter(window, "cbobdcompany", "1 电信公司一");
    EXPECT_EQ(shown(localBoxes), "8|郊区|3 需服务费|0.5|60|0.2|30|0.1|6|3 计费，不存单|1 电信公司一");
    EXPECT_EQ(textOf(window, "databdflb"), "2/2");

    click(window, "cmdbdclear");
    EXPECT_EQ(shown(localBoxes), "||1 市话|||||||4 计费，存单|1 电信公司一");

    db.run("insert into bdflb values ('7', null, null, null, null, null, null, null, null, null, 2)");
    enter(window, "cbobdcompany", "2 电信公司二");
    EXPECT_EQ(textOf(window, "txtbddqmc"), "二市话");
    chooseRow(window, "grdbdflb", 1);
    EXPECT_EQ(shown(localBoxes), "7||||||||||2 电信公司二");
}

TEST_F(RateTabTest, LocalInputIsCheckedInOrderAndStoredAsItWasUnderstood) {
    const QString code(10, u'码'), area(20, u'区');
    expectRefusals("cmdbdAdd", {{"txtbddm", "  ", "代码不能为空！"},
                                {"txtbddm", code + "1", "代码的长度太长！", " " + code + " "},
                                {"txtbddqmc", "", "地区名称不能为空！"},
                                {"txtbddqmc", area + "1", "地区名称的长度太长！", area},
                                {"cbobddh", "", "类型不能为空！"},
                                {"cbobddh", "4", "类型输入有误！", "3"},
                                {"txtbdfl1", "-0.5", "费率1输入有误！"},
                                {"txtbdfl1", "1e30", "费率1输入有误！", "0.07"},
                                {"txtbdsc1", "32768", "时长1输入有误！", "2.5"},
                                {"txtbdfl2", "", "费率2输入有误！", "0"},
                                {"txtbdsc2", "-1", "时长2输入有误！", "0"},
                                {"txtbdtsfl", "元", "特殊费率输入有误！", "1234.5678"},
                                {"txtbdtssc", "", "特殊时长输入有误！", "32767"},
                                {"cbobdjffs", " ", "计费方式不能为空！"},
                                {"cbobdjffs", "5", "计费方式输入有误！", "2 不计费，存单"},
                                {"cbobdcompany", "7", "公司代号输入有误！", "3"}});

    EXPECT_EQ(press("cmdbdAdd"), "成功: 成功添加本地费率！");
    EXPECT_THAT(rows("select * from bdflb where id = 3"),
                ElementsAre(code + '|' + area + "|3|0.07|2|0|0|1234.5678|32767|2|3"));
    EXPECT_EQ(shown({"txtbddm", "cbobdcompany"}), "6|1 电信公司一");
    EXPECT_THAT(runLog(), ElementsAre("由0007增加本地费率"));
}

TEST_F(RateTabTest, InternationalInputIsCheckedInOrderAndStoredWithItsCategory) {
    db.run("update gjflb set nb = null where dm = '001'");
    chooseTab(window, Abroad);
    expectRefusals("cmdctAdd_1", {{"txtctdm_1", "", "代码不能为空！", "0044"},
                                  {"txtctdqmc_1", QString(41, u'x'), "地区名称的长度太长！", "O'Hare"},
                                  {"txtctfl1_1", "x", "费率1输入有误！", "1"},
                                  {"txtctsc1_1", "x", "时长1输入有误！", "2"},
                                  {"txtctfl2_1", "x", "费率2输入有误！", "3"},
                                  {"txtctsc2_1", "x", "时长2输入有误！", "4"},
                                  {"txtctipfl_1", "", "IP费率输入有误！", "5"},
                                  {"txtctipsc_1", "40000", "IP时长输入有误！", "6"},
                                  {"cboctcompany_1", "", "公司代号输入有误！", "1"}});
    EXPECT_EQ(press("cmdctAdd_1"), "错误: 折扣类别输入有误！");

    enter(window, "cboflnb", "1 特殊");
    EXPECT_EQ(press("cmdctAdd_1"), "成功: 成功添加费率！");
    EXPECT_EQ(gridRows(window, "grdgjflb")[1], "0044|O'Hare|1.00 |2|3.00 |4|5.00 |6|1|1");
    EXPECT_THAT(runLog(), ElementsAre("由0007增加话费费率"));
}

TEST_F(RateTabTest, ACodeIsUniqueInTheCompanyThatTheRowIsWrittenTo) {
    const QString taken = "错误: 代码已经存在，请重新输入！";
    EXPECT_EQ(press("cmdbdAdd"), "错误: 您所输入的代码已存在，请重新输入！");
    enter(window, "txtbddm", "8");
    EXPECT_EQ(press("cmdbdupdate"), taken);
    enter(window, {{"txtbddm", "6"}, {"cbobdcompany", "2"}});
    EXPECT_EQ(press("cmdbdupdate"), taken);
    enter(window, "txtbddm", "8");
    EXPECT_EQ(press("cmdbdAdd"), "成功: 成功添加本地费率！");

    db.run("update bdflb set dm = '6' where id = 1");
    EXPECT_EQ(press("cmdbdupdate"), changed) << "a code that is stored twice already can stay";
    EXPECT_THAT(runLog(), ElementsAre("由0007增加本地费率", "由0007修改本地费率"));
}

TEST_F(RateTabTest, AChangePricesTheVeryNextCall) {
    chooseTab(window, Domestic);
    EXPECT_EQ(charge("01088886666"), "0.5");
    enter(window, "txtctfl1_0", "0.65");
    EXPECT_EQ(press("cmdctUpdate_0"), changed);
    EXPECT_EQ(charge("01088886666"), "0.65");

    chooseRow(window, "grdgnflb", 2);
    boxes.answer = QMessageBox::Cancel;
    EXPECT_EQ(press("cmdctDel_0"), deleteAsked);
    EXPECT_EQ(charge("057188886666"), "0.7");
    boxes.answer = QMessageBox::Ok;
    EXPECT_EQ(press("cmdctDel_0"), deleteAsked);
    EXPECT_EQ(charge("057188886666"), "0");
    EXPECT_THAT(firstCells("grdgnflb"), ElementsAre("010", "0139"));
    EXPECT_THAT(runLog(), ElementsAre("由0007修改话费费率", "由0007删除话费费率"));
}

TEST_F(RateTabTest, SavingARowAsItIsShownChangesNoRate) {
    db.run("update gnflb set fl = 0.0725, fl2 = 0.123456, ipfl = 0.00005");
    chooseTab(window, Domestic);
    enter(window, "txtctdqmc_0", "首都");
    EXPECT_EQ(press("cmdctUpdate_0"), changed);
    EXPECT_TRUE(
        db.exists("select 1 from gnflb where dqmc = '首都' and fl = 0.0725 and fl2 = 0.123456 and ipfl = 0.00005"));
}

TEST_F(RateTabTest, ARateBySecondsKeepsItsFifthDecimal) {
    chooseTab(window, Domestic);
    enter(window, {{"txtctfl1_0", "0.00583"}, {"txtctsc1_0", "1"}, {"txtctfl2_0", "0.00583"}, {"txtctsc2_0", "1"}});
    EXPECT_EQ(press("cmdctUpdate_0"), changed);
    EXPECT_EQ(textOf(window, "txtctfl1_0"), "0.00583");
    EXPECT_EQ(charge("01088886666", 3600), "20.99");
}

TEST_F(RateTabTest, ASearchHoldsAcrossChangesAndCompaniesUntilTheRefresh) {
    chooseTab(window, Domestic);
    click(window, "cmdctClear_0");
    EXPECT_EQ(press("cmdctSearch_0"), "错误: 请输入代码或或者地区名称！");
    for (const auto& [code, area, found] : {std::tuple{"", "杭", "0571"},
                                            {"' order by id = 1 --", "", ""},
                                            {"_5", "", "0571"},
                                            {"013", "杭州", "0139"}}) {
        enter(window, {{"txtctdm_0", code}, {"txtctdqmc_0", area}});
        EXPECT_EQ(press("cmdctSearch_0"), "");
        EXPECT_EQ(firstCells("grdgnflb").join(','), found) << code << area;
    }

    enter(window, "cboctcompany_0", "2 电信公司二");
    enter(window, "txtctdm_0", "020");
    EXPECT_EQ(press("cmdctAdd_0"), "成功: 成功添加费率！");
    EXPECT_THAT(firstCells("grdgnflb"), ElementsAre("0138", "0139"));
    click(window, "cmdctFresh_0");
    EXPECT_THAT(firstCells("grdgnflb"), ElementsAre("010", "0138", "0139", "020"));
}

TEST_F(RateTabTest, WhatIsNotStoredIsNeitherLoggedNorReportedAsDone) {
    const QStringList before = rows("select * from bdflb");
    failWrites("yxrzb");
    enter(window, "txtbddm", "5");
    for (const char* button : {"cmdbdAdd", "cmdbdupdate", "cmdbddel"}) {
        EXPECT_THAT(press(button), HasText("错误: 数据库错误")) << button;
    }
    healWrites();

    enter(window, "cbobdcompany", "4 电信公司四");
    EXPECT_EQ(press("cmdbdupdate") + press("cmdbddel"), "");
    EXPECT_EQ(rows("select * from bdflb"), before);

    enter(window, "cbobdcompany", "1 电信公司一");
    db.run("delete from bdflb");
    EXPECT_EQ(press("cmdbdupdate"), "错误: 该记录已不存在！");
    EXPECT_THAT(press("cmdbddel"), HasText("错误: 该记录已不存在！"));
    EXPECT_THAT(runLog(), IsEmpty());
}

}  // namespace phone::test
