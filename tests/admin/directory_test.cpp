#include <QComboBox>
#include <QTest>

#include "admin/settings/settings_window.h"
#include "window_test.h"

namespace phone::test {

const QString added = "成功: 增加成功！";

class DirectoryTest : public WindowTest<admin::SettingsWindow> {
protected:
    enum Tab { Employees = 2, Departments, Extensions };

    DirectoryTest() {
        db.runScript(R"(
            insert into bmxxb values ('D1', '客房部', '楼层'), ('D2', '餐饮部', null);
            insert into fjxxb (fjh, xm, bmh, kz, mm, yzf, hotel_yj)
                values ('8001', '张三', 'D1', 1, '123', 15, 200), ('8002', '李四', 'D2', 3, '', 0, 0);
            insert into fjhfb (fjh, xm, bmh, bmmc, zhf)
                select fjh, xm, bmh, bmmc, 9 from fjxxb join bmxxb using (bmh) order by fjh;
            insert into lshdb (fjh, xm, bmh, bmmc) select fjh, xm, bmh, bmmc from fjhfb)");
    }

    bool logsIn(const QString& gh, const QString& password) {
        return checkPassword(db, gh, password) == PasswordCheck::Accepted;
    }

    void expectCallsAndTotals(const QStringList& expected) {
        for (const QString table : {"lshdb", "fjhfb"})
            EXPECT_EQ(rows("select fjh, xm, bmh, bmmc from " + table), expected) << table;
    }
};

TEST_F(DirectoryTest, APasswordIsNeverShownAndChangesOnlyWhenTyped) {
    open(Employees);
    fill({{"txtyggh", "01"}, {"txtygxm", "O'Neil"}, {"txtygmm", "secret"}, {"cboygjb", "低"}});
    EXPECT_EQ(press("cmdygAdd"), added);
    EXPECT_THAT(gridRows(*window, "grdygxxb"), ElementsAre("0000|管理员|********|高", "01|O'Neil|********|低"));
    EXPECT_EQ(shown("txtygmm") + shown("dataygxxb"), "********2/2");

    fill({{"txtyggh", "02"}});
    EXPECT_EQ(press("cmdygUpdate"), "成功: 修改成功！");
    EXPECT_TRUE(logsIn("02", "secret"));
    fill({{"txtyggh", "03"}});
    EXPECT_EQ(press("cmdygAdd"), added);
    EXPECT_TRUE(logsIn("03", "secret"));

    QWidget& password = find(*window, "txtygmm");
    QTest::keyClick(&password, Qt::Key_Backspace);
    QTest::keyClicks(&password, "a*b");
    press("cmdygUpdate");
    EXPECT_TRUE(logsIn("03", "a*b"));
    EXPECT_EQ(press("cmdygDel"), "请确认: 你确定要删除这个记录吗？");
    EXPECT_THAT(rows("select gh from ygxxb where mm like '$argon2%'"), ElementsAre("0000", "02"));
    EXPECT_THAT(runLog(), ElementsAre("由0000增加新员工", "由0000修改员工记录", "由0000增加新员工",
                                      "由0000修改员工记录", "由0000删除员工记录"));
}

TEST_F(DirectoryTest, AnAutomaticEmployeeCountsOnFromTheLastRowShown) {
    db.run("insert into ygxxb (gh, xm) values ('12', '甲'), ('9999', '乙'), ('A001', '丙')");
    open(Employees);
    const std::pair<QString, QString> cases[]{{"1", added},
                                              {"12", "错误: 工号已经存在，请重新输入！"},
                                              {"9", "错误: 工号已有最大值，请自行输入！"},
                                              {"A", "错误: 工号已经存在，请重新输入！"},
                                              {"7", "错误: 工号及姓名不能为空！"}};
    for (const auto& [search, outcome] : cases) {
        fill({{"txtyggh", search}});
        press("cmdygSearch");
        press("cmdygClear");
        EXPECT_EQ(press("cmdygAdd"), outcome) << search;
    }
    EXPECT_TRUE(logsIn("0013", "0013"));
    EXPECT_EQ(press("cmdygSearch"), "输入: 请输入工号或或者姓名！");

    // The last search found nobody, so there is no current row.
    fill({{"txtyggh", "7"}, {"txtygxm", "丁"}});
    EXPECT_EQ(press("cmdygUpdate") + press("cmdygDel"), "");
    press("SSCommand1");
    EXPECT_EQ(shown("dataygxxb"), "5/5");
    EXPECT_EQ(runLog().size(), 1);
}

TEST_F(DirectoryTest, BadInputIsRefused) {
    struct Case {
        Tab tab;
        QString box, text, button, message;
    };
    const auto chinese = [](int count) { return QString(count, u'话'); };
    const Case cases[]{
        {Employees, "txtygxm", " ", "cmdygAdd", "工号及姓名不能为空！"},
        {Employees, "txtyggh", chinese(3), "cmdygAdd", "输入的工号太长，请重新输入！"},
        {Employees, "txtygxm", chinese(5), "cmdygUpdate", "输入的姓名太长，请重新输入！"},
        {Employees, "txtygmm", chinese(5), "cmdygUpdate", "输入的密码太长，请重新输入！"},
        {Employees, "txtyggh", "0000", "cmdygUpdate", "工号已经存在，请重新输入！"},
        {Departments, "txtbmmc", "", "cmdbmAdd", "部门号及部门名称不能为空！"},
        {Departments, "txtbmh", chinese(6), "cmdbmAdd", "输入的部门号太长，请重新输入！"},
        {Departments, "txtbmmc", chinese(6), "cmdbmUpdate", "输入的部门名称太长，请重新输入！"},
        {Departments, "txtbmdesc", chinese(51), "cmdbmUpdate", "输入的部门说明太长，请重新输入！"},
        {Departments, "txtbmh", " D2", "cmdbmAdd", "部门号已经存在，请重新输入！"},
        {Departments, "txtbmh", "D2", "cmdbmUpdate", "部门号已经存在，请重新输入!"},
        {Extensions, "cbofjbmh", "", "cmdfjAdd", "分机号、姓名、部门号、控制不能为空!"},
        {Extensions, "txtfjfjh", chinese(5), "cmdfjAdd", "输入的分机号太长，请重新输入!"},
        {Extensions, "txtfjxm", chinese(11), "cmdfjUpdate", "输入的姓名太长，请重新输入!"},
        {Extensions, "txtfjmm", chinese(6), "cmdfjUpdate", "输入的密码太长，请重新输入!"},
        {Extensions, "txtfjyzf", "12a", "cmdfjUpdate", "输入的月租费有误，请重新输入!"},
        {Extensions, "cbofjkz", "全部计费", "cmdfjUpdate", "输入的控制有误，请重新输入!"},
        {Extensions, "txtfjfjh", "8002", "cmdfjAdd", "分机号已经存在，请重新输入！"},
        {Extensions, "txtfjfjh", "8003", "cmdfjUpdate", "不能修改分机号！"},
    };
    db.run("insert into ygxxb (gh, xm) values ('0001', '甲')");
    for (const Case& c : cases) {
        open(c.tab);
        enter(*window, c.box, c.text);
        EXPECT_EQ(press(c.button), "错误: " + c.message);
    }
    EXPECT_THAT(runLog(), IsEmpty());
}

TEST_F(DirectoryTest, AStoredTextTooLongForItsBoxIsNotCutShort) {
    db.run("insert into ygxxb (gh, xm) values ('12345', '甲')");
    open(Employees);
    EXPECT_EQ(press("cmdygUpdate"), "错误: 输入的工号太长，请重新输入！");
    chooseRow(*window, "grdygxxb", 0);
    fill({{"txtyggh", "54321"}});
    EXPECT_EQ(shown("txtyggh"), "5432");
}

TEST_F(DirectoryTest, ADepartmentTakesItsExtensionsCallsAndTotalsAlong) {
    open(Extensions);
    chooseTab(*window, Departments);
    fill({{"txtbmh", "D3"}, {"txtbmmc", "前厅's"}});
    failWrites("fjhfb");
    EXPECT_THAT(press("cmdbmUpdate"), HasText("disk is full"));
    expectCallsAndTotals({"8001|张三|D1|客房部", "8002|李四|D2|餐饮部"});
    healWrites();
    EXPECT_EQ(press("cmdbmUpdate"), "成功: 修改成功!");
    expectCallsAndTotals({"8001|张三|D3|前厅's", "8002|李四|D2|餐饮部"});
    EXPECT_EQ(shown("txtbmh") + shown("txtbmdesc"), "D2");
    EXPECT_THAT(press("cmdbmDel"), HasText("错误: 该部门下有分机存在!"));

    fill({{"txtbmh", "D0"}});
    EXPECT_EQ(press("cmdbmAdd"), added);
    chooseTab(*window, Extensions);
    EXPECT_EQ(shown("cbofjbmh"), "D3");
    press("cmdfjClear");
    EXPECT_EQ(shown("cbofjbmh") + shown("cbofjkz") + shown("txtfjyzf"), "D03 全部计费0");

    chooseTab(*window, Departments);
    boxes.answer = QMessageBox::Cancel;
    press("cmdbmDel");
    boxes.answer = QMessageBox::Ok;
    press("cmdbmDel");
    EXPECT_THAT(gridRows(*window, "grdbmxxb"), ElementsAre("D2|餐饮部|", "D3|前厅's|楼层"));
    EXPECT_THAT(runLog(), ElementsAre("由0000修改部门记录", "由0000增加部门记录", "由0000删除部门记录"));
}

TEST_F(DirectoryTest, AnExtensionTakesItsCallsAndTotalsAlong) {
    open(Extensions);
    EXPECT_EQ(shown("cbofjkz") + shown("txtfjmm"), "1123");
    fill({{"txtfjxm", "王五"}, {"cbofjbmh", "D2"}, {"cbofjkz", "2 不计市话费"}, {"txtfjyzf", ""}});
    EXPECT_EQ(press("cmdfjUpdate"), "成功: 修改成功！");
    EXPECT_EQ(gridRows(*window, "grdfjxxb").first(), "8001|王五|D2|2|123|15||200||");
    expectCallsAndTotals({"8001|王五|D2|餐饮部", "8002|李四|D2|餐饮部"});
    fill({{"cbofjbmh", "D9"}});
    press("cmdfjUpdate");
    expectCallsAndTotals({"8001|王五|D9|", "8002|李四|D2|餐饮部"});

    press("cmdfjDel");
    EXPECT_THAT(rows("select fjh from fjxxb union all select fjh from fjhfb"), ElementsAre("8002", "8002"));
    EXPECT_THAT(rows("select fjh from lshdb"), ElementsAre("8001", "8002"));
    EXPECT_THAT(runLog(), ElementsAre("由0000修改分机记录", "由0000修改分机记录", "由0000删除分机记录"));
}

TEST_F(DirectoryTest, ANewExtensionGetsItsTotalsAndLeavesTheSearchInForce) {
    db.run("insert into fjhfb (fjh, zhf) values ('8003', 5)");
    open(Extensions);
    press("cmdfjClear");
    fill({{"cbofjbmh", ""}});
    EXPECT_EQ(press("cmdfjSearch"), "输入: 请输入分机号或姓名或部门号！");
    fill({{"cbofjbmh", "D2"}});
    press("cmdfjSearch");
    for (const char* fjh : {"8003", "9001"}) {
        fill({{"txtfjfjh", fjh}, {"cbofjbmh", "D1"}, {"txtfjyzf", "0.125"}});
        EXPECT_EQ(press("cmdfjAdd"), added);
    }
    EXPECT_EQ(shown("datafjxxb"), "1/1");
    fill({{"txtfjfjh", ""}, {"txtfjxm", "_四"}});
    press("cmdfjSearch");
    EXPECT_EQ(shown("datafjxxb") + ' ' + shown("txtfjyzf"), "3/3 0.12");
    press("cmdfjRefresh");
    EXPECT_EQ(shown("datafjxxb"), "1/4");
    EXPECT_THAT(rows("select fjh, bmmc, zhf from fjhfb where fjh > '8002'"), ElementsAre("8003|~|5", "9001|客房部|0"));
}

TEST_F(DirectoryTest, AnAutomaticExtensionCountsOnFromTheLastNumberAsText) {
    const QString unusable = "错误: 分机号有误，请自行清添加！";
    const std::pair<QString, QString> cases[]{{"('999'), ('1000')", "错误: 分机号已经存在，请重新输入！"},
                                              {"('99999999')", "错误: 分机号已有最大值，请自行输入！"},
                                              {"('32767')", unusable},
                                              {"('A12')", unusable},
                                              {"('0801')", added}};
    for (const auto& [numbers, outcome] : cases) {
        db.runScript("delete from fjxxb; insert into fjxxb (fjh) values " + numbers);
        open(Extensions);
        press("cmdfjClear");
        fill({{"txtfjyzf", "7"}});
        EXPECT_EQ(press("cmdfjAdd"), outcome) << numbers;
    }
    EXPECT_EQ(gridRows(*window, "grdfjxxb").last(), "802|802|D1|3||0||0||");
}

}  // namespace phone::test
