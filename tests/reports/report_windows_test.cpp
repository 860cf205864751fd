#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include "calls_fixture.h"
#include "reports/report_menu.h"
#include "support/pdf.h"
#include "support/windows.h"

namespace phone::test {

class ReportWindowsTest : public CallsTest {
protected:
    ReportWindowsTest() {
        db.runScript(R"(
            insert into fjybb (yf, jsrq, fjh, xm, bmh, bmmc, zhf, shf, gnct, gjct, ip, fwf, yzf) values
                ('2024-02', '2024-03-01', '9',  '张三', 'D1', '客房', 1025.5, 1000, 2, 3, 4, 6, 10.5),
                ('2024-02', '2024-03-01', '10', '李四', 'D2', '餐厅', 0.1, 0.1, 0, 0, 0, 0, 0),
                ('2024-02', '2024-03-01', '11', '王五', 'D1', '客房', 0.2, 0.2, 0, 0, 0, 0, 0),
                ('2023-08', '2023-09-01', '9',  '旧客', 'D1', '客房', 7, 7, 0, 0, 0, 0, 0);
            insert into bmybb (jsrq, bmh, bmmc, zhf, shf, gnct, gjct, ip, fwf, yzf) values
                ('2024-03-01', 'D2', '餐厅', 0.1, 0.1, 0, 0, 0, 0, 0), ('2024-03-01', 'D1', '客房', 1025.7, 1000.2, 2, 3, 4, 6, 10.5);
            insert into fjhfb (fjh, xm, bmh, bmmc, zhf, bdhf, gnct, gjct, ip, fwf) values
                ('8001', '张三', 'D1', '客房', 1234.5, 1225.5, 2, 3, 4, 6), ('180', '李四', 'D2', '餐厅', 0, 0, 0, 0, 0, 0);
            insert into tjrbb (rq, zhf, bdhf, gnct, gjct, ip, fwf) values
                ('2024-03-06', 1015, 1000, 2, 3, 4, 6), ('2024-01-05', 0, 0, 0, 0, 0, 0), ('2024-02-06', 1, 1, 0, 0, 0, 0))");
        reopenMenu();
    }

    void reopenMenu() { present(menu.emplace(nullptr, site)); }

    // Clicks a button of the menu, and works the window that it opens, at once or after a query.
    void open(const QString& button, const QString& window, const std::function<void(QWidget&)>& work) {
        bool opened = false;
        const WhenShown shown{window, [&](QWidget& it) {
                                  opened = true;
                                  work(it);
                              }};
        click(*menu, button);
        EXPECT_TRUE(waitUntil([&] { return opened; }));
    }

    // An empty path cancels the dialog.
    void chooseBackup(const QString& path) {
        open("optlshdbak", "CommonDialoglshdbak", [&](QWidget& dialog) {
            if (path.isEmpty()) return;
            enter(dialog, "fileNameEdit", path);
            dynamic_cast<QDialog&>(dialog).accept();
        });
    }

    static QString texts(QWidget& window, const QString& prefix, const QStringList& suffixes) {
        QStringList shown;
        for (const QString& suffix : suffixes) shown << textOf(window, prefix + suffix);
        return shown.join('|');
    }
    static QString monthTotals(QWidget& window, const QString& prefix) {
        return texts(window, prefix, {"zhf", "shf", "ndd", "idd", "ip", "yzf", "fwf"});
    }
    bool isChecked(const QString& name) { return find<QAbstractButton>(*menu, name).isChecked(); }

    Boxes boxes;
    std::optional<reports::ReportMenu> menu;
};

TEST_F(ReportWindowsTest, TheCallQueryShowsAndPrintsTheSameCallsConditionsAndTotals) {
    open("FlatBttn7", "frmzh", [&](QWidget& window) {
        db.run("delete from lshdb");
        const QStringList grid = gridRows(window, "Datalshdb");
        ASSERT_EQ(grid.size(), 4);
        EXPECT_EQ(grid[1], "8002|O'Neil|0044204||1234.50|2024-03-05|12:00:00|01:00:00|0|0.00|1.00|01|D2|餐厅|||");
        EXPECT_EQ(texts(window, "Txtfrmzh_sum", {"", "loca", "ndd", "idd", "ip", "fwf"}),
                  "1,240.12|0.22|3.00|1,234.50|2.40|1.32");
        EXPECT_EQ(
            texts(window, "Label", {"8", "9", "10"}),
            "【基本条件:开始时间 2024-03-04/00:00:00 结束时间:2024-03-07/23:59:59】|【 】|【话单类型:   市话 √  国内长途 √  国际长途 √  IP电话 √ 】");

        const QString page = previewedPages(window, "SSCommand1", "DRlshdb").join('\f');
        EXPECT_THAT(page, HasText(textOf(window, "Label8")));
        EXPECT_THAT(page, HasText("部门号\n80 李四 17951010 2.40 2024-03-07 23:59:59 00:00:01 0 0.00 0.00 D1\n8002"));
        EXPECT_THAT(
            page,
            HasText("合计: 1,240.12 市话费: 0.22 国内长途: 3.00 国际长途: 1,234.50 IP电话: 2.40 其中服务费: 1.32"));
        EXPECT_THAT(page, HasText("当前页: 1 总共页数: 1 2024年3月7日 10:00:00"));
    });
    EXPECT_EQ(find<QProgressBar>(*menu, "PBarlshd").value(), 0);
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(ReportWindowsTest, ALongNumberFarDownTheGridIsNotCutOff) {
    const QString number = "1795100442079460000123456";
    addManyCalls(200);
    db.run("update lshdb set dhhm = ? where id = 2", number);
    open("FlatBttn7", "frmzh", [&](QWidget& window) {
        auto& grid = find<QTableView>(window, "Datalshdb");
        grid.scrollToBottom();
        EXPECT_GT(grid.columnWidth(2), grid.fontMetrics().horizontalAdvance(number));
    });
}

TEST_F(ReportWindowsTest, TotalsOfMillionsKeepAllTheirDigitsOnScreen) {
    db.run("update lshdb set zhf = 12345678.9 where id in (2, 3, 4, 5)");
    db.run("update fjybb set zhf = 98765432.1, shf = 87654321.5 where jsrq = '2024-03-01'");
    const auto expectWhole = [](QWidget& window, const QString& prefix) {
        for (QLineEdit* box : window.findChildren<QLineEdit*>(QRegularExpression{'^' + prefix})) {
            if (box->text().size() < 10) continue;
            EXPECT_GE(box->width() - 6, box->fontMetrics().horizontalAdvance(box->text()))
                << box->objectName() << ' ' << box->text();
        }
    };
    open("FlatBttn7", "frmzh", [&](QWidget& window) {
        EXPECT_EQ(textOf(window, "Txtfrmzh_sum"), "49,382,715.60");
        expectWhole(window, "Txtfrmzh_sum");
    });
    open("FlatBttn4", "frmfjybb", [&](QWidget& window) {
        EXPECT_EQ(textOf(window, "Textfjybbzhf"), "296,296,296.30");
        expectWhole(window, "Textfjybb");
    });
}

TEST_F(ReportWindowsTest, EveryControlOfTheMenuReachesItsConditionAndIsReset) {
    const auto statement = [&] {
        open("FlatBttn7", "frmzh", [](QWidget&) {});
        return QGuiApplication::clipboard()->text();
    };
    const QString standard = statement();
    enter(*menu, {{"DTPicker1", "2024-01-02"},
                  {"DTPicker2", "03:04:05"},
                  {"DTPicker3", "2024-02-03"},
                  {"DTPicker4", "06:07:08"},
                  {"DataCmbfjxm", "张 "},
                  {"DataCmbfjh", "80"},
                  {"DataCmbbmmc", "客房"},
                  {"DataCmbbmh", "D1"},
                  {"Textfjh", "010"},
                  {"DTPicker5", "00:00:09"},
                  {"Texthf", "2.5"}});
    click(*menu, "Checkip");
    EXPECT_THAT(
        statement(),
        HasText("#2024-01-02 # & #03:04:05 # and #2024-02-03 # & #06:07:08 # and xm='张 ' and fjh='80' and bmmc='客房' "
                "and bmh='D1' and dhhm like '010%' and  mid(dhhm,1,3)<>179 and thsc > '00:00:09' and zhf >2 "));
    click(*menu, "FlatBtjrreload");
    EXPECT_EQ(statement(), standard);
}

TEST_F(ReportWindowsTest, AQueryThatCannotRunSaysWhyAndShowsNoResult) {
    enter(*menu, "Texthf", "abc");
    click(*menu, "FlatBttn7");
    EXPECT_THAT(boxes.take(), ElementsAre("错误: 话费必须是数字！"));

    enter(*menu, "Texthf", "");
    failWrites("lshdbdraft");
    click(*menu, "FlatBttn7");
    EXPECT_FALSE(find(*menu, "FlatBttn3").isEnabled());
    ASSERT_TRUE(waitUntil([&] { return boxes.any(); }));
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("disk is full")));
    EXPECT_TRUE(find(*menu, "FlatBttn7").isEnabled());
}

TEST_F(ReportWindowsTest, ClosingTheMenuGivesUpItsQuery) {
    click(*menu, "FlatBttn7");
    click(*menu, "FlatBttn2");
    QCoreApplication::processEvents();
    EXPECT_THAT(rows("select id from lshdbtemp"), IsEmpty());
}

TEST_F(ReportWindowsTest, TheSourceThatIsShownIsTheOneThatIsRead) {
    const auto expectCalls = [&](int count) {
        open("FlatBttn7", "frmzh", [&](QWidget& window) { EXPECT_EQ(gridRows(window, "Datalshdb").size(), count); });
    };
    const QString backup = backUp();
    db.run("delete from lshdb where id <> 2");
    chooseBackup({});
    EXPECT_TRUE(isChecked("optlshd"));

    chooseBackup(backup);
    reopenMenu();
    chooseBackup({});
    EXPECT_TRUE(isChecked("optlshdbak"));
    EXPECT_EQ(textOf(*menu, "labdisplshdfile"), "bak_20240307.mdb");
    expectCalls(4);

    click(*menu, "optlshd");
    EXPECT_EQ(textOf(*menu, "labdisplshdfile"), "");
    expectCalls(1);
    EXPECT_THAT(boxes.take(), IsEmpty());

    writeFile(backup, "no database");
    chooseBackup(backup);
    click(*menu, "FlatBttn7");
    EXPECT_THAT(boxes.take(), ElementsAre("错误: 打开数据库出错！", "错误: 打开数据库出错！"));
}

TEST_F(ReportWindowsTest, TheExtensionMonthReportAgreesWithItsTotalsAndItsPrintout) {
    open("FlatBttn4", "frmfjybb", [&](QWidget& window) {
        EXPECT_EQ(texts(window, {}, {"Txtfjybbyf", "Textfjybbfjh"}), "2024-03|全部");
        EXPECT_THAT(gridRows(window, "datafjybb"),
                    ElementsAre(HasText("10|李四"), HasText("11|王五"),
                                "9|张三|1025.50|1000.00|2.00|3.00|4.00|6.00|10.50|D1|客房|2024-03-01"));
        EXPECT_EQ(monthTotals(window, "Textfjybb"), "1,025.80|1,000.30|2.00|3.00|4.00|10.50|6.00");
        const QString page = previewedPages(window, "SSCommand1", "DRfjybb").join('\f');
        EXPECT_THAT(page, HasText("【月份;2024-03】"));
        EXPECT_THAT(
            page,
            HasText(
                "9 张三 1025.50 1000.00 2.00 3.00 4.00 6.00 10.5 D1 客房\n总计： 1025.80 1000.30 2.00 3.00 4.00 6.00 10.5"));
    });
}

TEST_F(ReportWindowsTest, TypedAndRememberedChoicesCountForTheMonthReports) {
    EXPECT_EQ(find<QComboBox>(*menu, "Cmbyear").count(), 24);
    enter(*menu, {{"DataCmbfjyb1", "9"}, {"DataCmbfjyb2", "D2"}});
    reopenMenu();
    EXPECT_EQ(texts(*menu, "DataCmbfjyb", {"1", "2"}), "9|D2");
    open("FlatBttn4", "frmfjybb",
         [&](QWidget& window) { EXPECT_THAT(gridRows(window, "datafjybb"), ElementsAre(HasText("9|张三"))); });
    open("FlatBttn5", "frmbmybb",
         [&](QWidget& window) { EXPECT_THAT(gridRows(window, "Databmybb"), ElementsAre(HasText("D2|"))); });
    open("FlatBttn6", "frmbmfjybb",
         [&](QWidget& window) { EXPECT_THAT(gridRows(window, "Databmfjybb"), ElementsAre(HasText("D2|10|"))); });

    for (const auto& [month, totals] :
         {std::pair{"09", "7.00|7.00|0.00|0.00|0.00|0.00|0.00"}, {"10", "||||||"}, {"", "||||||"}}) {
        enter(*menu, {{"Cmbyear", "2023 "}, {"Cmbmonth", month}});
        const QString expected = totals;
        open("FlatBttn4", "frmfjybb", [&](QWidget& window) { EXPECT_EQ(monthTotals(window, "Textfjybb"), expected); });
    }
}

TEST_F(ReportWindowsTest, TheDepartmentReportsSumByDepartment) {
    open("FlatBttn5", "frmbmybb", [&](QWidget& window) {
        EXPECT_THAT(gridRows(window, "Databmybb"),
                    ElementsAre("D1|客房|1025.70|1000.20|2.00|3.00|4.00|6.00|10.50|2024-03-01", HasText("D2|")));
        EXPECT_EQ(monthTotals(window, "Textbmybb"), "1,025.80|1,000.30|2.00|3.00|4.00|10.50|6.00");
        EXPECT_THAT(
            previewedPages(window, "SSCommand1", "DRbmybb"),
            ElementsAre(HasText(
                "D2 餐厅 0.10 0.10 0.00 0.00 0.00 0.00 0 2024-03-01\n总计： 1025.80 1000.30 2.00 3.00 4.00 6.00 10.5")));
    });
    open("FlatBttn6", "frmbmfjybb", [&](QWidget& window) {
        EXPECT_THAT(gridRows(window, "Databmfjybb"),
                    ElementsAre(HasText("D1|11|"), HasText("D1|9|"), HasText("D2|10|")));
        const QString page = previewedPages(window, "SSCommand1", "DRbmfjybb").join('\f');
        EXPECT_THAT(page, HasText("小计: ￥1,025.70 1000.20 2.00 3.00 4.00 6.00 10.5\n部门号: D2 名称: 餐厅\n"));
        EXPECT_THAT(
            page,
            HasText("小计: ￥0.10 0.10 0.00 0.00 0.00 0.00 0\n总计： ￥1,025.80 1000.30 2.00 3.00 4.00 6.00 10.5"));
    });
}

TEST_F(ReportWindowsTest, RunningChargesAreNarrowedByPrefixAndStandStillUntilRefreshed) {
    open("FlatBttn3", "frmfjhfb", [&](QWidget& window) {
        enter(window, "Textfjh", "80");
        click(window, "SSCommand1");
        db.run("update fjhfb set zhf = zhf + 1");
        const QStringList narrowed{"8001|张三|1234.50|1225.50|2.00|3.00|4.00|6.00|0.00|D1|客房"};
        EXPECT_EQ(gridRows(window, "Datafjhfb"), narrowed);
        EXPECT_THAT(previewedPages(window, "SSCommand3", "DRfjhfb"),
                    ElementsAre(HasText("总计： ￥1,234.50 1225.50 2.00 3.00 4.00 6.00 0\n注意")));

        db.run(
            "create temp trigger fail_insert before insert on fjhfbtemp begin select raise(abort, 'disk is full'); end");
        click(window, "SSCommand2");
        EXPECT_THAT(boxes.take(), ElementsAre(HasText("disk is full")));
        EXPECT_THAT(rows("select fjh from fjhfbtemp"), ElementsAre("8001"));
        healWrites();
        click(window, "SSCommand2");
        EXPECT_THAT(gridRows(window, "Datafjhfb"), ElementsAre(HasText("180|李四|1.00"), HasText("8001|张三|1235.50")));
    });
}

TEST_F(ReportWindowsTest, TheDailyReportPrintsTheRangeOfItsRowsAndNotOfItsPickers) {
    open("FlatBttn8", "frmxtrbb", [&](QWidget& window) {
        EXPECT_EQ(gridRows(window, "Datatjrbb").size(), 3);
        enter(window, "DTPicker2", "2024-03-06");
        click(window, "SSCommand1");
        enter(window, "DTPicker1", "2020-01-01");
        EXPECT_THAT(gridRows(window, "Datatjrbb"),
                    ElementsAre(HasText("2024-02-06"), "2024-03-06|1015.00|1000.00|2.00|3.00|4.00|6.00"));
        const QString page = previewedPages(window, "SSCommand3", "DRtjrbb").join('\f');
        EXPECT_THAT(page, HasText("【开始日期;2024-02-06结束日期:2024-03-06】"));
        EXPECT_THAT(page, HasText("￥1,016.00 ￥1,001.00 ￥2.00 ￥3.00 ￥4.00 ￥6.00"));
        click(window, "SSCommand2");
        EXPECT_THAT(previewedPages(window, "SSCommand3", "DRtjrbb"), ElementsAre(HasText("【全部日期记录】")));
    });
}

TEST_F(ReportWindowsTest, TheChartCountsTheDaysAndDrawsABarForEach) {
    for (const QList<qreal>& expected : {QList<qreal>{1015, 0, 1}, QList<qreal>{}}) {
        open("FlatBttn9", "Frmchart", [&](QWidget& window) {
            EXPECT_THAT(boxes.take(), ElementsAre(HasText(": " + QString::number(expected.size()))));
            const QChart& chart = *find<QChartView>(window, "MSChart1").chart();
            const QBarSet& bars = *qobject_cast<QBarSeries*>(chart.series().first())->barSets().first();
            QList<qreal> heights;
            for (int day = 0; day < bars.count(); ++day) heights << bars.at(day);
            EXPECT_EQ(heights, expected);
        });
        db.run("delete from tjrbb");
    }
}

}  // namespace phone::test
