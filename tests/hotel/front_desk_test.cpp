#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTest>

#include "hotel/accounts_window.h"
#include "hotel/bill.h"
#include "hotel/check_out_window.h"
#include "hotel/deposit_window.h"
#include "hotel/deposits.h"
#include "platform/files.h"
#include "support/pdf.h"
#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {

using namespace hotel;

class FrontDeskTest : public SiteTest {
protected:
    FrontDeskTest() {
        site.login = {"0007", "低"};
        db.runScript(R"(
            insert into fjxxb (fjh, xm, bmh, hotel_yj, hotel_rzrq, hotel_rzsj) values
                ('801', '王建国', 'A', 300, '2024-03-01', '14:00:00'), ('8''2', '李', 'A', null, '', ''), ('803', '空', 'A', 0, '', '');
            insert into fjhfb (fjh, xm, zhf, bdhf, gnct, gjct, ip, fwf) values
                ('801', '旧名', 123456.785, 1.1, 2.2, 123450.185, 3.3, 4.4), ('8''2', '李', 5, 5, 0, 0, 0, 0);
            insert into lshdb (fjh, dhhm, jsrq, gh) values ('801', '010', '2024-02-01', '0000'), ('8''2', '6', null, null))");
    }

    void addCalls(int count) {
        for (int i = 1; i <= count; ++i) {
            db.run(
                "insert into lshdb (fjh, xm, bmh, rq, qssj, thsc, fl, fwf, zhf, dhhm, dqmc)"
                " values ('801', '王建国', 'A', '2024-03-06', '09:15:00', '00:02:05', 0.07, 0.147, 1.5, ?, '北京')",
                (i % 2 ? "010-" : "666-") + QString::number(i));
        }
    }

    QStringList everything() {
        return rows("select * from fjjsb") + rows("select * from lshdb") + rows("select * from fjhfb") +
               rows("select * from fjxxb");
    }

    Boxes boxes;
};

// The values that the grid's style cuts short with an ellipsis, measured as the style lays out a cell's text.
QStringList cutShort(const QTableView& grid) {
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    QStringList cut;
    for (int y = 0; y < grid.model()->rowCount(); ++y) {
        for (int x = 0; x < grid.model()->columnCount(); ++x) {
            QStyleOptionViewItem cell;
            cell.initFrom(&grid);
            cell.font = grid.font();
            cell.rect = grid.visualRect(grid.model()->index(y, x));
            cell.text = grid.model()->index(y, x).data().toString();
            cell.features = QStyleOptionViewItem::HasDisplay;
            const QRect room = grid.style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, &grid);
            if (QFontMetricsF{cell.font}.horizontalAdvance(cell.text) > room.width() - 2 * margin) cut << cell.text;
        }
    }
    return cut;
}

TEST_F(FrontDeskTest, TheFirstDepositOfAStayIsItsCheckIn) {
    DepositWindow window{nullptr, site};
    present(window);
    const auto pay = [&](const QString& room, const QString& amount) {
        enter(window, {{"DataCombofjh", room}, {"Text1", amount}});
        click(window, "SSCommand1");
        clock.advance(60);
    };
    const auto balanceCaption = [&] {
        return find<QTableView>(window, "Datahotelyj").model()->headerData(4, Qt::Horizontal).toString();
    };
    EXPECT_EQ(gridRows(window, "Datahotelyj").first(), "8'2|李||5.00|||");

    pay("8'2", "3OO");
    EXPECT_EQ(textOf(window, "Text1"), "3OO");
    pay("8'2", "");
    pay("80", "300");
    EXPECT_EQ(textOf(window, "Text1"), "0");
    EXPECT_THAT(boxes.take(),
                ElementsAre("错误: 押金金额输入有误！", "错误: 押金金额输入有误！", "错误: 查无此分机！"));
    EXPECT_EQ(balanceCaption(), "欠费报警");

    enter(window, "DataComfjhcheck", "8'2");
    click(window, "SSCommand2");
    pay("8'2", "0.1");
    pay("8'2", "0.2");
    EXPECT_THAT(gridRows(window, "Datahotelyj"), ElementsAre("8'2|李|0.30|5.00|-4.70|2024-03-07|10:03:00"));
    pay("8'2", "-0.3");
    pay("8'2", "50");
    click(window, "SSCommand3");
    EXPECT_THAT(gridRows(window, "Datahotelyj"),
                ElementsAre("8'2|李|50.00|5.00|45.00|2024-03-07|10:06:00", HasText("801|")));
    EXPECT_EQ(balanceCaption(), "押金余额");
}

TEST_F(FrontDeskTest, TheAlarmFloorIsAWholeNumberOfAnySize) {
    const std::tuple<double, double, bool> floorsAndBalances[] = {
        {50.5, 50, true}, {50.5, 50.01, false}, {51.5, 52, true}, {-20, -19.99, false}, {40000, 39999, true}};
    for (const auto& [floor, balance, listed] : floorsAndBalances) {
        setParams(QString{"ajxx = %1"}.arg(floor));
        db.run("update fjxxb set hotel_yj = money(123456.785 + ?) where fjh = '801'", balance);
        fillDepositAlarm(site);
        EXPECT_EQ(rows("select fjh from fjxxbtemp").join(' '), listed ? "801" : "") << floor << ' ' << balance;
    }
}

class CheckOutTest : public FrontDeskTest {
protected:
    CheckOutTest() { present(window); }

    void lookUp(const QString& room) {
        enter(window, "DataComfjh", room);
        click(window, "SSCommand1");
    }

    QStringList bills() { return QDir{home.filePath("打印")}.entryList(QDir::Files); }

    CheckOutWindow window{nullptr, site};
};

TEST_F(CheckOutTest, ALookUpShowsTheRoomAndResetsTheDesksCharges) {
    addCalls(2);
    EXPECT_FALSE(find(window, "FlatBttn4").isVisible());
    enter(window, {{"Textfz", "99"}, {"DataComfjh", "801"}});
    QTest::keyClick(&find(window, "DataComfjh"), Qt::Key_Return);
    QStringList amounts;
    for (const char* box : {"Textzhf", "Textbdhf", "Textgnct", "Textgjct", "Textip", "Textyzf", "Textfwf", "Textfz"})
        amounts << textOf(window, box);
    EXPECT_EQ(amounts.join(' '), "￥123,456.78 1.10 2.20 123,450.18 3.30 0.00 4.40 0");
    EXPECT_THAT(gridRows(window, "Datahotelmx"), ElementsAre(HasText("|666-2|"), HasText("|010-1|")));
    EXPECT_THAT(cutShort(find<QTableView>(window, "Datahotelmx")), IsEmpty());

    lookUp("803");
    EXPECT_EQ(textOf(window, "Label10"), "查无此分机...");
    EXPECT_EQ(textOf(window, "Textzhf"), "0");
    EXPECT_FALSE(find(window, "FlatBttn4").isVisible());
    for (const char* bill : {"FlatBttn1", "FlatBttn2", "FlatBttnct"}) click(window, bill);
    EXPECT_THAT(boxes.take(),
                ElementsAre("无记录: 没有可打印的记录！", "无记录: 没有可打印的记录！", "错误: 没有可打印的记录！"));
}

TEST_F(CheckOutTest, ACheckOutHappensWholeOrNotAtAll) {
    addCalls(2);
    lookUp("801");
    const QStringList before = everything();
    const auto expectRefused = [&](const QString& room, const QString& rent, const QString& message) {
        enter(window, {{"DataComfjh", room}, {"Textfz", rent}});
        click(window, "FlatBttn4");
        EXPECT_THAT(boxes.take(), ElementsAre("请确认: 你确定分机:" + room + "结帐吗?", HasText(message)));
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(textOf(window, "Textfz"), rent);
    };
    expectRefused("", "80", "无记录: 没有输入分机号！");
    expectRefused("803", "80", "错误: 查无此分机！");
    expectRefused("801", "8o", "错误: 房租输入有误！");
    failWrites("fjxxb");
    expectRefused("801", "80", "错误: 数据库错误");
    healWrites();
    boxes.answer = QMessageBox::Cancel;
    click(window, "FlatBttn4");
    EXPECT_EQ(everything(), before);

    boxes.answer = QMessageBox::Ok;
    enter(window, "Textqtsf", "");
    click(window, "FlatBttn4");
    EXPECT_EQ(boxes.take().last(), "成功: 分机:801结帐成功！");
    EXPECT_THAT(rows("select * from fjjsb"),
                ElementsAre("2024-03-07|10:00:00|801|王建国|123456.785|1.1|2.2|123450.185|3.3|4.4|0|80|0|0007"));
    EXPECT_THAT(
        rows("select jsrq, jssj, gh, yf from lshdb"),
        ElementsAre("2024-02-01|~|0000|~", "~|~|~|~", "2024-03-07|10:00:00|0007|~", "2024-03-07|10:00:00|0007|~"));
    EXPECT_THAT(rows("select zhf + bdhf + gnct + gjct + ip + fwf from fjhfb"), ElementsAre("0", "10"));
    EXPECT_THAT(rows("select hotel_yj, hotel_rzrq, hotel_rzsj from fjxxb where fjh = '801'"),
                ElementsAre("0||00:00:00"));
    EXPECT_EQ(textOf(window, "DataComfjh"), "");
}

TEST_F(CheckOutTest, BillsAreKeptApartInThePrintFolderWhateverTheExtensionIsCalled) {
    db.run("insert into fjhfb (fjh) values ('../x')");
    lookUp("../x");
    enter(window, "Textqtsf", "abc");
    click(window, "FlatBttn1");
    EXPECT_THAT(boxes.take(), ElementsAre("错误: 其他收费输入有误！"));

    enter(window, "Textqtsf", "1");
    writeFile(home.filePath("打印"), "in the way");
    click(window, "FlatBttn1");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("错误: ")));
    removeIfPresent(home.filePath("打印"));

    click(window, "FlatBttn1");
    click(window, "FlatBttn1");
    ASSERT_EQ(bills().size(), 2);
    EXPECT_THAT(boxes.take(), ElementsAre(HasText(bills()[0]), HasText(bills()[1])));
}

TEST_F(FrontDeskTest, ABillTakesFortySixCallsAPageAndAddsUpToTheCent) {
    const DeskCharges desk = DeskCharges::parse("1000000.01", "35.5");
    const QString totals =
        "话费合计:￥123,456.78 房租：￥1,000,000.01 其他费用：￥35.50\n总计费用:￥1,123,492.29 交款人： 收款人：";
    const QStringList totalsOnly = printedPages(Bill{site, "801", desk, {}});
    EXPECT_THAT(totalsOnly,
                ElementsAre(HasText("本地:1.10 国内:2.20 国际:123,450.18 IP:3.30 服务:4.40 月租:0\n" + totals)));

    addCalls(46);
    EXPECT_THAT(printedPages(Bill{site, "801", desk, Calls::All}), ElementsAre(HasText(totals)));

    addCalls(1);
    const QStringList pages = printedPages(Bill{site, "801", desk, Calls::All});
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].count("北京"), 46);
    EXPECT_FALSE(pages[0].contains("总计费用"));
    EXPECT_THAT(
        pages[1],
        HasText(
            "分机号：801 姓名：王建国 部门:A 打印时间：2024-03-07 10:00:00\n日期 时间 通话时长 费率 服务费 话费 电话号码 地区名称\n"
            "2024-03-06 09:15:00 00:02:05 0.07 0.147 1.5 010-1 北京\n本地:"));

    const QString longDistance = printedPages(Bill{site, "801", desk, Calls::LongDistance}).join('\n');
    EXPECT_EQ(longDistance.count("010-"), 24);
    EXPECT_FALSE(longDistance.contains("666-"));
    EXPECT_THAT(longDistance, HasText(totals));
}

TEST_F(FrontDeskTest, TheAccountsPrintThePeriodThatTheyList) {
    db.run(
        "insert into fjjsb (jsrq, jssj, fjh, zhf, hotel_fz) values ('2024-03-05', '11:59:59', 'a', 1, 0), ('2024-03-05', '12:00:00', 'b', 2, 0),"
        " ('2024-03-06', '23:00:00', 'c', 4, 100), ('2024-03-07', '10:00:00', 'd', 8, 0.5), ('2024-03-07', '10:00:01', 'e', 16, 0)");
    AccountsWindow window{nullptr, site};
    present(window);
    EXPECT_THAT(gridRows(window, "Datahotelzw"), ElementsAre(HasText("|e|"), HasText("|d|")));
    EXPECT_THAT(cutShort(find<QTableView>(window, "Datahotelzw")), IsEmpty());

    enter(window, {{"DTPicker1", "2024-03-05"}, {"DTPicker3", "12:00:00"}});
    click(window, "FlatBttn1");
    EXPECT_THAT(gridRows(window, "Datahotelzw"), ElementsAre(HasText("|d|"), HasText("|c|"), HasText("|b|")));

    enter(window, "DTPicker1", "2020-01-01");
    const QString printed = previewedPages(window, "FlatBttn4", "DRfjjsb").join('\n');
    EXPECT_THAT(printed, HasText("【自2024-03-05/12:00:00至2024-03-07/10:00:00】"));
    EXPECT_THAT(printed, HasText("总计: 14.00 0 0.00 0.00 0.00 0.00 0.00 100.50 0.00"));
}

}  // namespace phone::test
