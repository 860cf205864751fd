#include "mainwin/capture/capture.h"

#include "mainwin/capture/eip_matcher.h"
#include "support/pseudo_terminal.h"
#include "support/site_test.h"
#include "support/windows.h"

namespace phone::test {

class CaptureTest : public SiteTest {
protected:
    CaptureTest() {
        QObject::connect(&activity, &Activity::message, [this](const QString& text) { messages << text; });
    }

    static QByteArray record(const QString& extension, const QString& number = "01012345678",
                             const QString& duration = "00:02:05") {
        return bh01Record("03/07  09:15:00", extension, duration, number);
    }

    void receive(int port, const QByteArray& bytes) { emit(port == 1 ? site.MSComm1 : site.MSComm2).received(bytes); }

    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            capture.tick();
            ASSERT_TRUE(waitUntil([this] { return !activity.portPending; }));
        }
    }

    QStringList extensionsLogged() { return rows("select fjh from lshdb order by id"); }

    Activity activity;
    Capture capture{site, activity};
    QStringList messages;
};

TEST_F(CaptureTest, ABatchIsCutOnTheThirdQuietTickAndKeptAsReceived) {
    const QByteArray text = QByteArray{"\0\x13\xFF", 3} + record("801") + "\xB5" + record("802").insert(30, '\x11');
    receive(1, text.left(20));
    ticks(2);
    receive(1, text.mid(20));
    ticks(2);
    EXPECT_THAT(extensionsLogged(), IsEmpty());
    ticks(1);
    EXPECT_THAT(rows("select fjh, zhf from lshdb"), ElementsAre("801|1.47", "802|1.47"));
    EXPECT_TRUE(dayFileBytes().startsWith(QByteArray(72, '_') + "\r\n" + text + "\r\nEXT: 801 "));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(CaptureTest, EachPortHasItsOwnModelAndOnlyOneBatchRunsAtATime) {
    setParams("jxcs = '美国 C1024', jxcs2 = 'BH-01II'");
    receive(1, record("801"));
    receive(2, record("802"));
    ticks(3);
    EXPECT_THAT(extensionsLogged(), IsEmpty());
    EXPECT_TRUE(dayFileBytes().contains(record("801")));
    ticks(1);
    EXPECT_THAT(extensionsLogged(), ElementsAre("802"));
}

TEST_F(CaptureTest, NothingIsCutDuringASettlementOrAMatchingRun) {
    for (bool* flag : {&activity.checkingOut, &activity.eipBusy}) {
        db.run("delete from lshdb");
        *flag = true;
        receive(1, record("801"));
        ticks(5);
        EXPECT_THAT(extensionsLogged(), IsEmpty());
        *flag = false;
        ticks(1);
        EXPECT_THAT(extensionsLogged(), ElementsAre("801"));
    }
}

TEST_F(CaptureTest, AWrongFormatAndAnUnstoredCallAreReported) {
    receive(1, "nothing of the kind");
    ticks(3);
    EXPECT_THAT(messages, ElementsAre("可以通讯, 但通讯格式不对, 请检查机型参数及通讯格式!"));

    db.run(
        "create temp trigger full before insert on lshdb when new.fjh = '801' begin select raise(abort, 'full'); end");
    receive(1, record("801") + record("802"));
    ticks(3);
    EXPECT_THAT(extensionsLogged(), ElementsAre("802"));
    EXPECT_THAT(notices, ElementsAre(HasText("1 条话单未能保存")));
}

TEST_F(CaptureTest, ARegisteredCodeChargesItsOwnerOnceAndOnlyWhenTheFirstRowNamesOne) {
    setParams("jxcs = 'NRTEL'");
    db.runScript("insert into fjxxb (fjh, mm) values ('6001', '246813'), ('', '555'), ('6002', '555'), ('6003', '')");
    const auto line = [](QChar kind, const QString& xh, const QList<std::pair<int, QString>>& fields) {
        QString text(60, u' ');
        for (const auto& [column, field] : fields) text.replace(column - 1, field.size(), field);
        text[0] = kind;
        text.replace(17, 7, 'T' + xh);
        return text + "\r\n";
    };
    const auto registration = [&](const QString& xh, const QString& code) {
        return line('A', xh, {{10, "70012"}, {38, code}});
    };
    const auto call = [&](const QString& xh) {
        return line('N', xh, {{10, "801"}, {26, "03/07"}, {32, "09:15"}, {38, "00:02:05"}, {48, "01012345678"}});
    };
    receive(1, (registration("000001", "246813") + registration("000002", "555") + registration("000003", "      "))
                   .toLatin1());
    ticks(3);
    EXPECT_THAT(rows("select fjh, xh, dhhm from nrtel order by rowid"),
                ElementsAre("70012|000001|246813", "70012|000002|555", "70012|000003|"));

    receive(1, (call("000001") + call("000002") + call("000003") + call("000001")).toLatin1());
    ticks(3);
    EXPECT_THAT(extensionsLogged(), ElementsAre("6001", "801", "801", "801"));
    EXPECT_THAT(rows("select xh from nrtel"), IsEmpty());
}

// A Panasonic exchange prints dots where nobody keyed a code; they must not become the code of the first new room.
TEST_F(CaptureTest, DotsInTheCodeColumnsChargeEachCallToItsOwnExtension) {
    setParams("jxcs = 'Panasonic Kx-1232'");
    db.runScript("insert into fjxxb (fjh, mm) values ('6001', '9753')");
    const QString printout =
        "12/ 6/02   2:03PM 112  07 5501902                               00:00'06\" ....  \r\n"
        " 6/12/02   7:29PM 113  02 244961                                00:00'24\" ....  \r\n"
        " 6/12/02   7:31PM 114  02 244962                                00:00'31\" ....  \r\n"
        " 6/12/02   7:35PM 112  02 244963                                00:00'45\" ....  \r\n"
        " 6/12/02   7:40PM 114  02 244964                                00:01'059753  \r\n";
    receive(1, printout.toLatin1());
    ticks(3);
    EXPECT_THAT(rows("select fjh, dhhm, thsc from lshdb order by id"),
                ElementsAre("112|5501902|00:00:06", "113|244961|00:00:24", "114|244962|00:00:31", "112|244963|00:00:45",
                            "6001|244964|00:01:05"));
    EXPECT_THAT(rows("select fjh, mm from fjxxb order by fjh"), ElementsAre("112|无", "113|无", "114|无", "6001|9753"));
}

TEST_F(CaptureTest, AFailedExportIsReportedAfterTheLastRecordOfItsBatch) {
    setParams("Output = -1, qsmz = 5");
    QObject::connect(&activity, &Activity::recordCut, [this] { notices.clear(); });
    receive(1, record("801") + record("802") + record("803", "010", "00:00:01"));
    ticks(3);
    EXPECT_THAT(notices, ElementsAre(HasText("2 条话单输出失败")));
}

TEST_F(CaptureTest, WhatAPortReceivedBeforeItClosedIsStillRated) {
    PseudoTerminal first{site.settings, 1}, second{site.settings, 3};
    site.openPort(site.MSComm1);
    site.openPort(site.MSComm2);
    second.send(record("802"));
    site.MSComm2.close();
    ticks(3);
    EXPECT_THAT(extensionsLogged(), ElementsAre("802"));

    first.send(record("801"));
    ticks(1);
    first.unplug();
    ticks(2);
    EXPECT_THAT(extensionsLogged(), ElementsAre("802", "801"));
    EXPECT_THAT(notices, ElementsAre(HasText("通讯中断")));
    EXPECT_FALSE(site.MSComm1.isOpen());
}

class EipTest : public CaptureTest {
protected:
    EipTest() {
        setParams("doublePort = -1, jxcs2 = 'EIP'");
        QObject::connect(&matcher, &EipMatcher::queryComposed, [this](const QString& text) { clipboard = text; });
    }

    void exchangeCall(const QString& extension, const QString& trunk, const QString& duration) {
        receive(1, record(extension, "0101234567", duration));
        ticks(3);
        db.run("update eip_pbx set zjh = ? where fjh = ?", trunk, extension);
    }

    void deviceRecord(const QString& flag, const QString& number, const QString& date = "03/06/24") {
        receive(2, QString{"HH %1 9999     T'1    %2   %3 23:59:00 00:02:00 \r\n"}
                       .arg(flag, number.leftJustified(18), date)
                       .toLatin1());
        ticks(3);
    }

    void runAfter(int seconds) {
        clock.advance(seconds);
        matcher.tick();
        ASSERT_TRUE(waitUntil([this] { return !activity.eipBusy; }));
    }

    QStringList waiting() { return rows("select 'eip' from eip union all select fjh from eip_pbx"); }

    EipMatcher matcher{site, activity};
    QString clipboard;
};

TEST_F(EipTest, ARecordTakesTheOldestParkedCallOfItsTrunkThatIsLongEnough) {
    exchangeCall("801", "T'1", "00:01:59");
    exchangeCall("802", "T2", "00:02:05");
    exchangeCall("803", "T'1", "00:02:00");
    exchangeCall("804", "T'1", "00:02:05");
    deviceRecord("1", "179510101234567", "13/45/24");
    deviceRecord("1", "179510101234567");
    EXPECT_THAT(rows("select Flag, fjh, qsrq, qssj, jsrq, jssj, timeLast from eip"),
                ElementsAre("1|9999|2024-03-06|23:59:00|2024-03-07|00:01:00|120"));
    runAfter(10);
    EXPECT_FALSE(dayFileBytes().contains("EXT: "));

    runAfter(1);
    EXPECT_THAT(rows("select fjh, rq, qssj, thsc, dhhm, zjh, zhf from lshdb"),
                ElementsAre("803|2024-03-06|23:59:00|00:02:00|179510101234567|T'1|0.82"));
    EXPECT_EQ(clipboard,
              "select * from eip_pbx where zjh = 'T'1' and trim(dhhm) = '0101234567'  and (timelast - 120) >= 0 "
              " and isdelete<>1 order by id, r_date");
    EXPECT_THAT(waiting(), ElementsAre("801", "802", "804"));

    deviceRecord("2", "0930101234567");
    deviceRecord("0", "0101234567");
    runAfter(11);
    EXPECT_THAT(extensionsLogged(), ElementsAre("803", "804"));
    runAfter(168'000 - 22);
    EXPECT_THAT(waiting(), ElementsAre("eip", "801", "802"));
    runAfter(1);
    EXPECT_THAT(waiting(), ElementsAre("eip"));
}

TEST_F(EipTest, AMatchThatCannotBeStoredIsTriedAgain) {
    exchangeCall("801", "T'1", "00:02:05");
    deviceRecord("0", "0101234567");
    failWrites("eip");
    runAfter(15);
    EXPECT_THAT(notices, ElementsAre(HasText("EIP数据处理失败")));
    EXPECT_THAT(extensionsLogged(), IsEmpty());

    healWrites();
    activity.checkingOut = true;
    runAfter(15);
    EXPECT_THAT(waiting(), ElementsAre("eip", "801"));
    activity.checkingOut = false;
    runAfter(15);
    EXPECT_THAT(extensionsLogged(), ElementsAre("801"));
    EXPECT_THAT(waiting(), IsEmpty());
}

}  // namespace phone::test
