#include <QProgressBar>
#include <QTest>

#include "platform/files.h"
#include "rate_window_test.h"
#include "rates/rules/rate_import.h"

namespace phone::test {

const QString importAsked = "请确认: 将删除现在的费率表，使用新导入的费率表\n你确定要导入更新费率表吗?";
const QString imported = "成功: 成功导入更新费率表！";
const QString unreadable = "出错: 数据库UPFLB.MDB无法打开，更新无法继续！";

class ImportTest : public RateWindowTest {
protected:
    ImportTest() { chooseTab(window, Switches); }

    // The columns have no types and stand in an order of their own, as a supplier's may.
    void supply(const QString& statements, const QString& file = "upflb.mdb") {
        removeDatabase(home.filePath(file));
        Database{home.filePath(file), site.settings.databasePassword(), Database::Access::Create}.runScript(R"(
            create table bdflb (id, dm, dqmc, dh, jffl, fl, scms, fl2, scms2, tsfl, tssc);
            create table gnflb (id, dm, dqmc, fl, scms, fl2, scms2, ipfl, ipsc);
            create table gjflb (id, nb, dm, dqmc, fl, scms, fl2, scms2, ipfl, ipsc, remark);)" + statements);
    }

    // Domestic codes from 02000 on, and then Beijing at 0.9.
    static QString manyRows(int count) {
        return QString{
            "with recursive n (i) as (select 1 union all select i + 1 from n where i + 1 < %1)"
            " insert into gnflb select 1, '0' || (1999 + i), '某地', 0.3, 60, 0.3, 60, 0.3, 60 from n;"
            " insert into gnflb values (1, '010', '北京', 0.9, 60, 0.9, 60, 0.3, 60);"}
            .arg(count);
    }

    // The box that ends the import.
    QString import(const QString& option) {
        click(window, option);
        EXPECT_EQ(press("Cmdupdafl"), importAsked);
        EXPECT_TRUE(waitUntil([&] { return boxes.any(); }));
        return boxes.take().join('\n');
    }
};

TEST_F(ImportTest, TheChosenTableIsReplacedForAllCompaniesAndItsTabFollows) {
    supply(R"(
        insert into bdflb values ('2', 5, '郊''区', 3, 4, 0.12346, 2.5, '0.1', '3.5', null, 0), (1, '3', '甲', 1, 4, 1, 1, 1, 1, 1, 1);
        insert into gjflb values (9, 70000, '0044', '英国', 8, 6, 7, 5, 0.12345599999, 60, 'new'))",
           "UPFLB.MDB");
    EXPECT_TRUE(find(window, "Optloca").property("checked").toBool());
    EXPECT_EQ(import("Optloca"), imported);
    EXPECT_THAT(rows("select * from bdflb"), ElementsAre("5|郊'区|3|0.1235|2|0.1|4|~|0|4|2", "3|甲|1|1|1|1|1|1|1|4|1"));
    EXPECT_EQ(rows("select * from gnflb").size(), 6);

    EXPECT_EQ(import("Optidd"), imported);
    EXPECT_THAT(rows("select * from gjflb"), ElementsAre("0044|英国|8|6|7|5|0.123456|60|70000|9"));
    EXPECT_EQ(import("Optndd"), imported);
    EXPECT_THAT(rows("select * from gnflb"), IsEmpty());

    EXPECT_EQ(find<QProgressBar>(window, "ProgressBarupflb").value(), 0);
    EXPECT_EQ(runLog(), QStringList(3, "由0007更新费率"));
    chooseTab(window, Local);
    EXPECT_THAT(firstCells("grdbdflb"), ElementsAre("3"));
}

TEST_F(ImportTest, AnImportThatDoesNotGetToItsEndChangesNothing) {
    const QStringList before = rows("select * from gnflb");
    click(window, "Optndd");
    EXPECT_EQ(press("Cmdupdafl"), "错误: 找不到费率更新数据库(UPFLB.MDB)！\n请将UPFLB.MDB复制到当前目录下!");

    writeFile(home.filePath("upflb.mdb"), QByteArray(8192, 'x'));
    EXPECT_EQ(press("Cmdupdafl"), unreadable);
    EXPECT_EQ(boxes.lastIcon, QMessageBox::Information);
    for (const char* damage : {"drop table gnflb", "drop table gnflb; create table gnflb (dm, fl)"}) {
        supply(damage);
        EXPECT_EQ(press("Cmdupdafl"), unreadable) << damage;
    }

    for (const auto& [column, value] :
         {std::pair{"fl", "'一元'"}, {"ipfl", "1e20"}, {"scms2", "32768"}, {"id", "''"}}) {
        supply(manyRows(1200) + QString{"update gnflb set %1 = %2 where dm = '010'"}.arg(column, value));
        EXPECT_THAT(import("Optndd"), HasText(QString{"错误: UPFLB.MDB第1200行（代码010）的%1有误"}.arg(column)));
    }

    supply(manyRows(10));
    failWrites("yxrzb");
    EXPECT_THAT(import("Optndd"), HasText("错误: 数据库错误"));
    healWrites();

    boxes.answer = QMessageBox::Cancel;
    EXPECT_EQ(press("Cmdupdafl"), importAsked);
    EXPECT_TRUE(find(window, "Cmdupdafl").isEnabled());
    EXPECT_EQ(rows("select * from gnflb"), before);
    EXPECT_THAT(runLog(), IsEmpty());
}

TEST_F(ImportTest, CallsInBetweenArePricedByTheOldTableAndStoredForGood) {
    supply(manyRows(2000));
    Database reader{site.folder.accountDatabase(), site.settings.databasePassword()};
    rates::RateImport running{site, rates::domesticRates()};
    int calls = 0;
    for (; running.step(); ++calls) {
        EXPECT_EQ(charge("01088886666"), "0.5");
        EXPECT_EQ(reader.value("select zhf from fjhfb").number(), 0.5 * (calls + 1));
    }
    EXPECT_GT(calls, 1);
    EXPECT_EQ(charge("01088886666"), "0.9");
    EXPECT_THAT(rows("select count(*), count(distinct dm) from gnflb"), ElementsAre("2000|2000"));
}

TEST_F(ImportTest, WhileItRunsNothingCanBeEditedStartedOrClosed) {
    supply(manyRows(10));
    click(window, "Optndd");
    EXPECT_EQ(press("Cmdupdafl"), importAsked);
    EXPECT_FALSE(find(window, "Cmdupdafl").isEnabled());
    EXPECT_FALSE(find(window, "cmdctAdd_0").isEnabled());
    EXPECT_FALSE(window.close());

    ASSERT_TRUE(waitUntil([&] { return boxes.any(); }));
    EXPECT_THAT(boxes.take(), ElementsAre(imported));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// The easiest way for a supplier to make one.
TEST_F(ImportTest, ACopyOfASitesDatabaseServesAsRateDatabase) {
    const QStringList original = rows("select * from gjflb");
    db.run("pragma wal_checkpoint(truncate)");
    ASSERT_TRUE(QFile::copy(site.folder.accountDatabase(), home.filePath("upflb.mdb")));
    db.run("update gjflb set fl = 99");
    EXPECT_EQ(import("Optidd"), imported);
    EXPECT_EQ(rows("select * from gjflb"), original);
}

}  // namespace phone::test
