// One guest's whole stay, through the real windows and the serial line.
#include "mainwin/main_window.h"
#include "mainwin/settlement/settlement.h"
#include "support/pdf.h"
#include "support/pseudo_terminal.h"
#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {

TEST_F(SiteTest, AWholeStayFromTheDepositToTheMonthSettlement) {
    setParams("sybb = 1, fwl = 10, ajxx = 20");
    db.runScript(
        "insert into bmxxb (bmh, bmmc) values ('A', '客房'); insert into fjxxb (fjh, xm, bmh) values ('801', '王建国', 'A')");
    site.login = {"0000", highLevel};
    Boxes boxes;
    PseudoTerminal exchange{site.settings, 1};
    MainWindow window{site};
    present(window);
    window.startCapture();

    const auto lastBill = [&] { return pdfPages(boxes.take().last().section('\n', -1)).join('\n'); };
    const auto takeDeposit = [](QWidget& deposits) {
        enter(deposits, {{"DataCombofjh", "801"}, {"Text1", "100"}});
        click(deposits, "SSCommand1");
    };
    const auto billAndCheckOut = [&](QWidget& desk) {
        enter(desk, "DataComfjh", "801");
        click(desk, "SSCommand1");
        enter(desk, {{"Textfz", "560"}, {"Textqtsf", "35.5"}});
        const QString total = "总计费用:￥683.74", local = "0.22 0.022 0.24 66668888 市话",
                      abroad = "0.8 8 88 00442071234567 国际长途";
        click(desk, "FlatBttn1");
        EXPECT_THAT(lastBill(), testing::AllOf(HasText("本地:0.24 国内:0.00 国际:88.00"), HasText(total)));
        click(desk, "FlatBttn2");
        EXPECT_THAT(lastBill(), testing::AllOf(HasText(local), HasText(abroad), HasText(total)));
        click(desk, "FlatBttnct");
        EXPECT_THAT(lastBill(), testing::AllOf(testing::Not(HasText(local)), HasText(abroad), HasText(total)));
        click(desk, "FlatBttn4");
        EXPECT_EQ(boxes.take().last(), "成功: 分机:801结帐成功！");
    };
    const auto readAccounts = [](QWidget& accounts) {
        EXPECT_THAT(
            gridRows(accounts, "Datahotelzw"),
            ElementsAre("2024-03-07|11:00:00|801|王建国|88.24|0.24|0.00|88.00|0.00|8.02|0.00|560.00|35.50|0000"));
    };

    const WhenShown frontDesk{"Frmhotelmain", [&](QWidget& menu) {
                                  const WhenShown deposits{"Frmhotelyj", takeDeposit},
                                      desk{"frmhotel", billAndCheckOut}, accounts{"frmhotelzw", readAccounts};
                                  click(menu, "FlatBhoteldhaj");
                                  clock.advance(3600);
                                  exchange.send(bh01Record("03/07  10:15:00", "801", "00:01:00", "66668888") +
                                                bh01Record("03/07  10:20:00", "801", "00:10:00", "00442071234567"));
                                  ASSERT_TRUE(waitUntil([&] { return textOf(window, "lbllshdb") == "话单总数:2条"; }));
                                  EXPECT_THAT(previewedPages(menu, "FlatByjbj", "DRhotelfjbj"),
                                              ElementsAre(HasText("801 100.00 88.24 11.76 2024-03-07 10:00:00")));
                                  click(menu, "FlatBttn1");
                                  click(menu, "FlatBttn2");
                              }};
    click(window, "FlatBthotelmain");

    clock.set("2024-04-01 00:06:00");
    forMonthCheckOut(site);
    EXPECT_THAT(rows("select yf, fjh, zhf, shf, gjct, fwf from fjybb"), ElementsAre("2024-03|801|88.24|0.22|80|8.02"));
    EXPECT_THAT(rows("select distinct jsrq, gh, yf from lshdb"), ElementsAre("2024-03-07|0000|2024-03"));
}

}  // namespace phone::test
