#include "rate_window_test.h"

namespace phone::test {

class BatchChangeTest : public RateWindowTest {
protected:
    void inBatchWindow(std::function<void(QWidget&)> work) {
        chooseTab(window, Domestic);
        const WhenShown batch{"frmFlbChg", std::move(work)};
        click(window, "cmdctBatChang_0");
    }
};

TEST_F(BatchChangeTest, TheFirstWrongTickedPairIsReportedAndOnlyTickedPairsChange) {
    inBatchWindow([&](QWidget& batch) {
        const auto confirm = [&] { return press("cmdConfirm"); };
        EXPECT_EQ(confirm(), "错误: 请选择要改变的费率及时长项！");
        for (const char* tick : {"chk1", "chk2", "chk3"}) click(batch, tick);
        enter(batch, {{"txtfl1", "0"}, {"txtsc1", "0"}, {"txtfl2", "-1"}, {"txtsc2", "6"}, {"txtipsc", "30"}});
        EXPECT_EQ(confirm(), "错误: 费率1或时长1有误！");
        enter(batch, "txtsc1", "6.6");
        EXPECT_EQ(confirm(), "错误: 费率2或时长2有误！");
        click(batch, "chk2");
        EXPECT_EQ(confirm(), "错误: 费率3或时长3有误！");
        enter(batch, {{"txtipfl", ".00583"}, {"cbogs", "联通"}});
        EXPECT_EQ(confirm(), "错误: 公司代号输入有误！");
        enter(batch, "cbogs", "1 电信公司一");
        EXPECT_EQ(confirm(), changed);
        EXPECT_TRUE(batch.isVisible());
    });
    EXPECT_THAT(rows("select * from gnflb where ipsc <> 60"), ElementsAre("0139|移动|0|7|0.4|60|0.00583|30|1"));
    EXPECT_THAT(runLog(), ElementsAre("由0007进行费率批量修改"));
}

TEST_F(BatchChangeTest, RowsAreChosenByKindCodeAndCompany) {
    const QString all = "所有电信公司";
    const struct {
        QString option, code, company, rows;
    } cases[]{{"optmobil", "", all, "0139/1 0138/2 0139/2"},
              {"optmobil", "0139", "2 电信公司二", "0139/2"},
              {"optmobil", "010", all, ""},
              {"optgnct", " 010", all, "010/1 010/2"},
              {"optgnct", "", "1 电信公司一", "010/1 0139/1 0571/1"},
              {"optgnct", "' or 1 --", all, ""},
              {"optgjct", "", all, "001/1 00852/1"}};
    inBatchWindow([&](QWidget& batch) {
        click(batch, "chk2");
        for (int period = 1000; const auto& [option, code, company, expected] : cases) {
            click(batch, option);
            enter(batch,
                  {{"txtfl2", "0.5"}, {"txtsc2", QString::number(++period)}, {"txtdm", code}, {"cbogs", company}});
            EXPECT_EQ(press("cmdConfirm"), changed);
            const QString found = QString{"select dm || '/' || id from %1 where fl2 = 0.5 and scms2 = %2"};
            EXPECT_EQ((rows(found.arg("gnflb").arg(period)) + rows(found.arg("gjflb").arg(period))).join(' '), expected)
                << option << ' ' << code << ' ' << company;
        }
    });
}

TEST_F(BatchChangeTest, BothLongDistanceTabsDropTheirSearchAndShowTheNewRates) {
    chooseTab(window, Abroad);
    click(window, "cmdctSearch_1");
    chooseTab(window, Domestic);
    click(window, "cmdctSearch_0");
    inBatchWindow([&](QWidget& batch) {
        click(batch, "chk1");
        click(batch, "optgjct");
        enter(batch, {{"txtfl1", "0.8"}, {"txtsc1", "6"}});
        EXPECT_EQ(press("cmdConfirm"), changed);
    });
    EXPECT_THAT(firstCells("grdgnflb"), ElementsAre("010", "0139", "0571"));
    chooseTab(window, Abroad);
    EXPECT_THAT(gridRows(window, "grdgjflb"),
                ElementsAre(HasText("001|美国|0.80 |6|"), HasText("00852|香港|0.80 |6|")));
}

}  // namespace phone::test
