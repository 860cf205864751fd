#include "reports/call_query.h"

#include "calls_fixture.h"

namespace phone::test {

using namespace reports;

class CallQueryTest : public CallsTest {
protected:
    // From 4 to 7 March, unless the conditions name their own days.
    CallConditions inPeriod(CallConditions conditions = {}) {
        if (!conditions.qryStartDate.isValid()) conditions.qryStartDate = {2024, 3, 4};
        if (!conditions.qryEndDate.isValid()) conditions.qryEndDate = {2024, 3, 7};
        return conditions;
    }

    CallTotals run(const CallConditions& conditions = {}) {
        CallQuery query{db, inPeriod(conditions)};
        while (query.step()) {
        }
        return query.totals();
    }

    QString chosenCharges() { return rows("select zhf from lshdbtemp order by zhf").join(' '); }
    QString chosenCount() { return rows("select count(*) from lshdbtemp").first(); }
};

TEST_F(CallQueryTest, EachConditionChoosesTheSameCallsFromTheLogAndFromABackup) {
    const std::pair<CallConditions, QString> cases[]{
        {{}, "0.22 2.4 3 1234.5"},
        {{.qryStartTime = {0, 0, 1}, .qryEndTime = {23, 59, 58}}, "3 1234.5"},
        {{.qryStartDate = {2024, 3, 5}, .qryStartTime = {12, 0}, .qryEndDate = {2024, 3, 5}, .qryEndTime = {12, 0}},
         "1234.5"},
        {{.qryStartDate = {2024, 3, 8}}, ""},
        {{.qryXm = "O'Neil"}, "3 1234.5"},
        {{.qryXm = "x' or '1'='1"}, ""},
        {{.qryFjh = "80"}, "2.4"},
        {{.qryBmmc = "客房"}, "0.22 2.4"},
        {{.qryBmh = "D2", .qryDhhm = "00"}, "1234.5"},
        {{.qryDhhm = "_6"}, "0.22"},
        {{.qryThsc = {0, 1}}, "3 1234.5"},
        {{.qryZhf = "2.5"}, "2.4 3 1234.5"},
        {{.qryZhf = "2.6"}, "1234.5"},
        {{.qryZhf = "40000"}, ""},
        {{.qryLoca = false}, "2.4 3 1234.5"},
        {{.qryNdd = false}, "0.22 2.4 1234.5"},
        {{.qryIdd = false}, "0.22 2.4 3"},
        {{.qryIp = false}, "0.22 3 1234.5"},
    };
    for (const QString& source : {QString{}, backUp()}) {
        for (auto [conditions, expected] : cases) {
            conditions.lshdBakFile = source;
            run(conditions);
            EXPECT_EQ(chosenCharges(), expected) << statementOf(inPeriod(conditions));
        }
    }
}

TEST_F(CallQueryTest, TheStatementAndTheTextsNameEveryCondition) {
    const CallConditions all = inPeriod({.qryXm = "O'Neil",
                                         .qryFjh = "8001",
                                         .qryBmmc = "%1",
                                         .qryBmh = "D1",
                                         .qryDhhm = "010",
                                         .qryThsc = {0, 1},
                                         .qryZhf = "3.5",
                                         .qryLoca = false,
                                         .qryNdd = false,
                                         .qryIdd = false,
                                         .qryIp = false});
    const QString select =
        "SELECT * FROM   lshdb  where rq&qssj between  #2024-03-04 # & #00:00:00 # and #2024-03-07 # & #23:59:59 # ";
    EXPECT_EQ(statementOf(all),
              "insert into lshdbtemp " + select +
                  "and xm='O'Neil' and fjh='8001' and bmmc='%1' and bmh='D1' and dhhm like '010%' "
                  " and ( mid(dhhm,1,1)=0 or mid(dhhm,1,3)=179 ) and  ( mid(dhhm,1,1)<>0 or mid(dhhm,1,2)=00 )"
                  "and  mid(dhhm,1,2)<>00 and  mid(dhhm,1,3)<>179 and thsc > '00:01:00' and zhf >4 order by rq&qssj ");
    EXPECT_EQ(textsOf(all).qryExtraCond, "【姓名:O'Neil 分机:8001 部门名:%1 部门号;D1 电话号码:010 话费大于4 】");
    EXPECT_EQ(textsOf(all).qryTypeCond, "【话单类型:  】");
    EXPECT_EQ(statementOf(inPeriod({.lshdBakFile = "bak.mdb"})), select + "and thsc > '00:00:00'  order by rq&qssj ");
}

TEST_F(CallQueryTest, LiveCallsAreCopiedWholeAndABackupsAreNumberedByTheirStart) {
    run();
    EXPECT_EQ(rows("select * from lshdbtemp"), rows("select * from lshdb where id between 2 and 5"));

    const QString backup = backUp();
    const QByteArray before = readFile(backup);
    run({.lshdBakFile = backup});
    EXPECT_THAT(rows("select id, rq, zjh, yf, typeof(jfcs) from lshdbtemp"),
                ElementsAre("1|2024-03-04|~|~|integer", "2|2024-03-05|~|~|integer", "3|2024-03-06|~|~|integer",
                            "4|2024-03-07|~|~|integer"));
    EXPECT_EQ(readFile(backup), before);
}

TEST_F(CallQueryTest, NoCallAndNoCentIsLostBetweenSteps) {
    addManyCalls(3 * callsPerStep - 4);
    for (const QString& source : {QString{}, backUp()}) {
        const CallTotals totals = run({.lshdBakFile = source});
        EXPECT_EQ(chosenCount(), "15000");
        EXPECT_EQ(totals.sumLoca.plainText(), "150.18");
        EXPECT_EQ(totals.sumZhf.plainText(), "1390.08");
    }
    EXPECT_THAT(
        rows("select a.id from lshdbtemp a join lshdbtemp b on b.id = a.id + 1 where b.rq || b.qssj < a.rq || a.qssj"),
        IsEmpty());
}

TEST_F(CallQueryTest, AVeryLargeEarlierResultIsClearedAway) {
    addManyCalls(230'000);
    db.run("insert into lshdbdraft select * from lshdb where fjh = '9000'");
    run({.qryFjh = "80"});
    EXPECT_EQ(chosenCharges(), "2.4");
}

TEST_F(CallQueryTest, DeletedDataIsStillWipedAfterAQueryWhetherOrNotItFailed) {
    db.runScript("pragma secure_delete = 1");
    run();
    run();
    failWrites("lshdbdraft");
    EXPECT_THROW(run(), Failure);
    EXPECT_THAT(rows("pragma secure_delete"), ElementsAre("1"));
}

TEST_F(CallQueryTest, TheWorkingTableOnlyEverHoldsAWholeResult) {
    run();
    addManyCalls(2 * callsPerStep);
    CallQuery query{db, inPeriod()};
    while (query.step()) {
        EXPECT_EQ(chosenCount(), "4");
        // Capture goes on between the steps, and finds no transaction open.
        db.runScript("begin; insert into lshdb (rq, qssj, thsc) values ('2024-03-07', '10:00:00', '00:01:00'); commit");
    }
    EXPECT_EQ(chosenCount(), "10004");

    run({.qryFjh = "80"});
    CallQuery failing{db, inPeriod()};
    while (failing.progress().value < 20) failing.step();
    failing.step();
    failWrites("lshdbdraft");
    EXPECT_THROW(failing.step(), Failure);
    EXPECT_EQ(chosenCharges(), "2.4");
    healWrites();
    run({.qryBmh = "D2"});
    EXPECT_EQ(chosenCharges(), "3 1234.5");
}

TEST_F(CallQueryTest, ABackupThatACrashCutShortIsStillRead) {
    const QString backup = backUp(), crashed = home.filePath("bak_crashed.mdb");
    Database writer{backup, {}};
    writer.runScript("pragma cache_size = 1; begin; insert into lshdb (dqmc) values (zeroblob(100000))");
    for (const char* ending : {"", "-journal"}) QFile::copy(backup + ending, crashed + ending);
    run({.lshdBakFile = crashed});
    EXPECT_EQ(chosenCharges(), "0.22 2.4 3 1234.5");
}

TEST_F(CallQueryTest, WhatIsNoReadableBackupIsRefused) {
    addManyCalls(2000);
    const QString damaged = backUp();
    QByteArray bytes = readFile(damaged);
    bytes.replace(bytes.size() / 2, 8192, QByteArray(8192, 'x'));
    writeFile(damaged, bytes);
    writeFile(home.filePath("bak_empty.mdb"), {});
    for (const QString& path :
         {damaged, home.filePath("bak_empty.mdb"), home.filePath("bak_missing.mdb"), site.folder.accountDatabase()}) {
        EXPECT_THAT([&] { run({.lshdBakFile = path}); },
                    testing::ThrowsMessage<Refusal>(testing::StrEq("打开数据库出错！")))
            << path;
    }
    EXPECT_FALSE(QFile::exists(home.filePath("bak_missing.mdb")));
}

}  // namespace phone::test
