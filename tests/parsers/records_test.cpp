// What is particular to some models: each case is a sample record with a few columns printed over.
#include "parsers/eip.h"
#include "parsers/reading.h"
#include "support/fake_clock.h"

namespace phone::test {
namespace {

using Changes = std::vector<Sample::Text>;

QString lineOf(const QString& model, const Changes& changes = {}) {
    QString record = sampleOf(model).record(u'_');
    for (const auto& [column, text] : changes) record = overprinted(record, column, text);
    return record + "\r\n";
}

QString callOf(const QString& model) {
    return describe(sampleOf(model).call());
}

struct Case {
    QString model;
    Changes changes;
    QString expected;  // a part of the one call, or the warning
    QString now = "2023-11-25 23:00:00";
};

void expectEach(const std::vector<Case>& cases) {
    for (const auto& [model, changes, expected, now] : cases) {
        const QString line = lineOf(model, changes);
        EXPECT_THAT(read(model, line, moment(now)).outcome, ElementsAre(HasText(expected))) << model << ": " << line;
    }
}

TEST(Records, TwoDigitYearsTurnAtEachModelsPivot) {
    struct Pivot {
        QStringList models;
        int last;  // year of the 2000s
    };
    const Pivot pivots[] = {
        {{"HARRIS_20_20", "HARRIS_20_20A", "Harris_20_20B", "SOPHO IS3030", "SOPHO S250"}, 49},
        {{"Panasonic TA30", "Panasonic TP22", "Panasonic 616", "Panasonic TP310", "SIEMENS 348"}, 70},
        {{"ALCATEL 4200", "ALCATEL 4300", "ALCATEL 4400", "AT&T", "AT&T B", "BELL SSU-12", "BELL SSU-12 B",
          "GOLDSTAR 616", "SIEMENS 308", "SIEMENS 316", "SOPHO 2500", "朗讯 Merlin"},
         99},
    };
    for (const Sample& sample : samples()) {
        if (!sample.date.text.contains("23") || sample.date.text.contains("2023")) continue;
        int last = 69;
        for (const Pivot& pivot : pivots) last = pivot.models.contains(sample.model) ? pivot.last : last;
        for (const int year : {2000 + last, 1901 + last}) {
            Sample dated = sample;
            dated.date.text.replace("23", QString::number(year).right(2));
            EXPECT_THAT(read(sample.model, dated.record(u'_')).outcome,
                        ElementsAre(HasText(QString{"%1-11-25"}.arg(year))))
                << sample.model;
        }
    }
}

TEST(Records, AMissingYearOrDateComesFromTheClock) {
    expectEach({
        {"BH-01", {{1, "12/31"}}, ", 2024-12-31", "2025-01-01 00:01:00"},
        {"BH-01", {{1, "11/30"}}, ", 2024-11-30", "2025-01-31 00:01:00"},
        {"BH-01", {{1, "10/31"}}, ", 2025-10-31", "2025-01-01 00:01:00"},
        {"BH-01", {{1, "01/01"}}, ", 2025-01-01", "2024-12-31 23:59:00"},
        {"BH-01", {{1, "02/29"}}, warning},
        {"ERICSSON 150A", {{1, "01010003 0100"}}, "2024-12-31 23:53:00 to 2025-01-01 00:03:00", "2025-01-01 00:04:00"},
        {"FUJITSU E-600", {}, ", 2023-12-31 22:13", "2024-01-01 10:12:59"},
        {"FUJITSU E-600", {}, ", 2024-01-01 22:13", "2024-01-01 10:13:00"},
        {"朗讯 G3i", {{1, "0005 0123"}}, "2024-02-29 23:52:42 to 2024-03-01 00:05:00", "2024-03-01 00:06:00"},
        {"朗讯 G3i", {{1, "2359 0010"}}, "2024-02-29 23:58:00 to 2024-02-29 23:59:00", "2024-03-01 00:00:02"},
        {"HARRIS", {{27, "235930 000130 "}}, "2023-11-25 23:59:30 to 2023-11-26 00:01:30, 120 s"},
    });
}

TEST(Records, AModelsOwnRollBackMovesOnlyWhatIsADayAheadAndHasNoYear) {
    const QString newYearsEve = "2024-12-31 23:00:00", newYear = "2025-01-01 00:30:00", june = "2025-06-01 12:00:00";
    const QString overNewYear = "2024-12-31 22:13:00 to 2025-01-01";
    for (const auto& [model, column] :
         {std::pair{"NRTEL", 26}, {"HJD 256 D", 29}, {"NEC 2400 SDS", 40}, {"NEC 7400 M100B", 52}}) {
        for (const QString& now : {newYearsEve, newYear, june})
            expectEach({{model, {{column, "12/31"}}, overNewYear, now}});
        expectEach({{model, {{column, "12/25"}}, ", 2025-12-25", june}});
    }
    for (const QString& now : {newYearsEve, newYear, june}) {
        expectEach({{"NEC 2400 IMS", {{19, "12312213000101"}}, overNewYear, now},
                    {"NEC 9000", {{42, "Dec31 22:13:00"}, {63, "JAN 1"}}, overNewYear, now}});
    }
    expectEach({
        {"MITELSX", {{1, "11/26"}}, ", 2023-11-26"},
        {"MITELSX", {{1, "11/27"}}, ", 2022-11-27 22:13:00 to 2022-11-28"},
        {"HJD 256", {{14, "2024/12/31"}}, overNewYear},
        {"TOSHIBA 280", {}, overNewYear, newYearsEve},
        {"NEC 2400 IMS", {{29, "1124"}}, warning},
    });
}

// The meter prints the number from the duration's third column on, so that column is a digit of the number.
TEST(Records, ADirectLineMeterReadsItsDurationAroundTheNumbersFirstDigit) {
    const QString line = QString{"24;03;09 14:05  81230201012345678"}.leftJustified(46) + "\r\n";
    EXPECT_THAT(
        read("直线机费_1", line, moment("2024-03-09 15:00:00")).outcome,
        ElementsAre("from 8123 to 01012345678, 2024-03-09 14:05:00 to 2024-03-09 14:07:10, 130 s, trunk , code []"));
    expectEach({{"直线机费", {{21, "02010"}}, warning}});
}

TEST(Records, TheFormsOfTimesAndDurations) {
    expectEach({
        {"Panasonic TA30", {{11, "12:05PM"}}, "25 12:05:00 to"},
        {"Panasonic TA30", {{11, "12:05AM"}}, "25 00:05:00 to"},
        {"Panasonic TA30", {{11, "12:05  "}}, "25 12:05:00 to"},
        {"Panasonic TA30", {{11, "03:25pm"}}, "25 03:25:00 to"},
        {"Panasonic TP22", {{11, "03:25PM"}}, "25 03:25:00 to"},
        {"Panasonic TP22", {{11, "12:05am"}}, "25 00:05:00 to"},
        {"Panasonic Kx-1232", {{11, " 9:05PM"}}, "25 21:05:00 to"},
        {"Panasonic TD88", {{10, " 9:05  "}}, "25 09:05:00 to"},
        {"NATIONAL EMSS336", {{11, "03:15PM"}}, "25 15:15:00 to"},
        {"NATIONAL EMSS336", {{11, "03:15 PM"}}, "25 03:15:00 to"},
        {"NATIONAL EMSS336", {{11, "03:15pm"}}, "25 03:15:00 to"},
        {"NATIONAL EMSS336", {{11, "12:15PM"}}, "25 12:15:00 to"},
        {"NATIONAL EMSS336", {{11, "12:15AM"}}, "25 00:15:00 to"},
        {"维想", {{24, "03:15 PM"}}, "25 15:15:00 to"},
        {"维想", {{24, "03:15 pm"}}, "25 03:15:00 to"},
        {"维想", {{24, "12:15 PM"}}, "25 12:15:00 to"},
        {"维想", {{24, "12:15 AM"}}, "25 00:15:00 to"},
        {"BH-01", {{8, "9:5:3   "}}, "25 09:05:03 to"},
        {"BH-01", {{8, "   14:03"}}, "25 14:03:00 to"},
        {"BH-01", {{8, "24:00:00"}}, warning},
        {"PHILIPS 256", {{42, "14039"}}, "25 14:03:00 to"},
        {"SDH-02", {{12, "9:25 "}}, "25 09:25:00 to"},
        {"SDH-01", {{20, "5M_"}}, " 300 s"},
        {"SDH-02", {{18, "1234"}}, " 74040 s"},
        {"OKICOM SR", {{60, "1:02:03 "}}, " 3723 s"},
        {"Mitelsx 2000", {{14, "   1:02:03"}}, " 3723 s"},
        {"ERICSSON MD110", {{10, "0 54"}}, " 324 s"},
        {"ALCATEL 2506", {{46, "  12mn5   "}}, " 725 s"},
        {"ALCATEL 4300", {{48, "999 59"}}, " 59999 s"},
        {"ALCATEL 4300", {{48, "012'30"}}, " 750 s"},
        {"GOLDSTAR 616", {{8, "0:02:03"}}, " 123 s"},
        {"岩通 ADIX", {{37, " 2  30"}}, " 150 s"},
        {"岩通 DT2464", {{31, "    187"}}, " 187 s"},
        {"岩通 DT2464", {{31, "   -187"}}, warning},
        {"EIP", {{61, "00:02:05 "}}, " 125 s"},
        {"EIP", {{61, "0:02:15  "}}, " 135 s"},
        {"EIP", {{61, "00:02:3.5"}}, " 124 s"},
    });
    EXPECT_EQ(eipFlag(read("EIP", "\n" + lineOf("EIP")).shown.at(0)), "1");
}

TEST(Records, ANumberEndsAtItsTerminatorOrWithItsLine) {
    expectEach({
        {"ALCATEL 2506", {{3, "."}, {29, "."}}, "to 013,"},
        {"ALCATEL 4200", {{15, "25/11.23"}, {54, "."}}, "to 013,"},
        {"HAX-100", {{24, "."}}, "to 013,"},
        {"HAX 100M", {{30, "."}}, "to ,"},
        {"HARRIS_20_20", {{8, "-"}, {46, "*013-"}}, "to 013,"},
        {"HARRIS_20_20A", {{113, "*5678-"}}, "to 5678,"},
        {"HARRIS_20_20A", {{113, "56789-"}}, "to 56789,"},
        {"Harris_20_20B", {{42, "-"}}, "to 013,"},
    });
    for (const QString model : {"BH-01", "Mitelsx 2000", "SIEMENS", "SIEMENS 308", "TOSHIBA 280", "Nitsuko 200"}) {
        const QString line = lineOf(model).first(sampleOf(model).dhhm.column + 2) + "\n";
        EXPECT_THAT(read(model, line + line + "12345 " + lineOf(model)).outcome,
                    ElementsAre(HasText("to 013,"), HasText("to 013,"), callOf(model)));
    }
}

TEST(Records, AShortLineIsNotMadeUpToItsMinimumByTheNextOne) {
    const QString line = lineOf("MITELSX");
    EXPECT_THAT(read("MITELSX", line.first(36) + "\r\n" + line).outcome, ElementsAre(callOf("MITELSX")));
}

TEST(Records, RecordsShorterThanTheirWindowMayFollowEachOtherClosely) {
    for (const auto& [model, size] : {std::pair{"SDH-02", 37},
                                      {"SIEMENS Hicom 130", 60},
                                      {"Mitelsx 2000", 55},
                                      {"ERICSSON MD110", 61},
                                      {"朗讯 G3i", 74},
                                      {"HARRIS_20_20A", 160},
                                      {"HJD 256", 71}}) {
        for (const char* end : {"", "\n"}) {
            const QString line = lineOf(model).first(size) + end;
            EXPECT_EQ(read(model, line + line + lineOf(model)).outcome, QStringList(3, callOf(model))) << model;
        }
    }
    // The tail of the first was lost, line end and all: the start of the second is not its duration.
    EXPECT_THAT(read("BH-01", lineOf("BH-01").first(20) + lineOf("BH-01")).outcome, ElementsAre(callOf("BH-01")));
}

TEST(Records, ATicketMayRunOverSeveralLines) {
    const std::pair<QString, Changes> tickets[] = {
        {"HARRIS_20_20A", {{81, "\r\n"}}},          {"HJD 256 D", {{25, "\r\n"}, {60, "\n\r"}}},
        {"NEC 9000", {{36, "\r\n"}, {57, "\r\n"}}}, {"SOPHO 2500", {{58, "\r\n"}, {81, "\r\n"}}},
        {"HJD 256", {{31, "\r\n"}, {45, "\r\n"}}},
    };
    for (const auto& [model, changes] : tickets) {
        const QString ticket = lineOf(model, changes);
        EXPECT_EQ(read(model, ticket + ticket).outcome, QStringList(2, callOf(model))) << model;
    }
    EXPECT_THAT(read("BH-01", lineOf("BH-01").first(35) + "\r\nPAGE 2" + QString(40, u' ')).outcome,
                testing::Not(testing::Contains(HasText("PAGE"))));
}

TEST(Records, AKeywordIsNotTakenFromTheNextRecord) {
    for (const auto& [model, keyword] : {std::pair{"HJD 256", "$"},
                                         {"HJD 256", "RECALL"},
                                         {"NEC 7400 M100B", "DUR"},
                                         {"NEC 7400 M100B", "DIAL"},
                                         {"NEC 2400 SDS", "TIME"},
                                         {"HJD 256 A", ")"}}) {
        EXPECT_THAT(read(model, lineOf(model).remove(keyword) + lineOf(model)).outcome, ElementsAre(callOf(model)));
    }
}

TEST(Records, BothKindsOfSdsRecordAreTakenInOrder) {
    const QString dialled = "EXT 802 OGDIAL 0101234\r\nOSSTART11/2509:30 DUR00:1234\r\n";
    EXPECT_THAT(read("NEC 2400 SDS", dialled + lineOf("NEC 2400 SDS") + dialled).outcome,
                ElementsAre(HasText("from 802 to 0101234,"), callOf("NEC 2400 SDS"), HasText(" 754 s")));
}

TEST(Records, AWindowThatIsCutFromTheMiddleOfARecordIsNoCall) {
    expectEach({
        {"加拿大 GIE", {{46, "25:13 00:02:05  0.30"}}, warning},
        {"SIEMENS 348", {{1, "31.02.23 10:03:27 01"}, {34, "00:02:05 01"}, {64, "2222"}}, warning},
        {"SIEMENS", {{1, "31/02/23  10:03:27  00:02:05  81234"}}, warning},
    });
    // The end of its number and its extension read like a time and a duration.
    const QString incoming = lineOf("朗讯 G3i", {{6, "    "}, {36, " "}, {52, "123456789012345 12345"}});
    EXPECT_THAT(read("朗讯 G3i", incoming).outcome, IsEmpty());
}

TEST(Records, ZerosInsideAHarrisRecordStartNoOther) {
    const QString line = lineOf("HARRIS", {{5, "00"}, {46, "0100000000000000"}, {65, "00001234"}});
    for (const QString& text : {line, line.chopped(2)}) {
        EXPECT_THAT(read("HARRIS", text + text).outcome, ElementsAre(HasText("[00001234]"), HasText("[00001234]")));
    }
}

TEST(Records, BlanksInFrontMayPushTheColumnsOfSomeModels) {
    const QString goldstar = ' ' + lineOf("GOLDSTAR", {{38, "O01357924680135"}});
    EXPECT_THAT(read("GOLDSTAR", goldstar + goldstar).outcome,
                ElementsAre(HasText("from 8123 to 01357924680135,"), HasText("from 8123 to 01357924680135,")));
    for (const QString model : {"日通工 824", "SIEMENS Hicom 330e"}) {
        const QString pushed = lineOf(model).insert(3, "__");
        EXPECT_EQ(read(model, "  " + pushed + "  " + lineOf(model)).outcome, QStringList(2, callOf(model)));
    }
}

TEST(Records, ACallThatIsNotBilledRaisesNoWarning) {
    struct Rejection {
        QString model;
        Changes changes;
        bool shown;
    };
    const Rejection rejections[] = {
        {"EMSS336", {{45, "INCOMING"}, {62, "        "}}, false},
        {"NATIONAL", {{27, "INCOMING"}}, false},
        {"NATIONAL EMSS336", {{40, "INCOMING"}}, false},
        {"Panasonic Kx-1232", {{27, "<incoming>"}, {65, "        "}}, true},
        {"Panasonic TD88", {{27, "incoming"}}, true},
        {"Panasonic TD510", {{34, "<I>"}}, true},
        {"OKICOM SR", {{20, "/ID"}}, true},
        {"NEC 2400 IMS", {{1, "!KB"}}, true},
        {"SIEMENS 348", {{64, "6"}}, true},
        {"HARRIS_20_20", {{46, "-"}}, false},
        {"HARRIS_20_20A", {{113, "5678-"}}, true},
        {"HARRIS_20_20A", {{113, "8678-"}}, true},
        {"HARRIS_20_20A", {{113, "345678-"}}, true},
        {"HARRIS_20_20A", {{98, "014"}}, true},
        {"Harris_20_20B", {{41, "-"}}, true},
        {"Harris_20_20B", {{15, "000000"}}, false},
        {"Harris_20_20B", {{34, "1"}}, false},
        {"Harris_20_20B", {{38, "中"}}, false},
        {"NRTEL", {{1, "S"}}, false},
        {"直线机费", {{6, "/"}}, false},
    };
    for (const auto& [model, changes, shown] : rejections) {
        const QString line = lineOf(model, changes);
        SCOPED_TRACE(model + ": " + line);
        EXPECT_THAT(read(model, line).outcome, IsEmpty());
        EXPECT_EQ(read(model, line).shown, shown ? QStringList{line.chopped(2)} : QStringList{});
        EXPECT_THAT(read(model, line + lineOf(model)).outcome, ElementsAre(callOf(model)));
    }
    expectEach({{"NATIONAL", {{50, "incoming"}}, "from 8123"}});
}

TEST(AccessCodes, TheOwnerOfTheCodePays) {
    for (const Sample& sample : samples()) {
        const CallRecord call = sample.call();
        if (call.password.trimmed().isEmpty()) continue;
        // An extension row without a number takes no call away from the telephone that made it.
        for (const QString owner : {"6001", "  "}) {
            MemoryDirectory directory;
            directory.owners[call.password] = owner;
            CallRecord charged = call;
            if (!owner.trimmed().isEmpty()) charged.fjh = owner;
            EXPECT_THAT(read(sample.model, sample.record(), sampleClock(), &directory).outcome,
                        ElementsAre(describe(charged)))
                << sample.model << " [" << owner << ']';
        }
    }
}

TEST(AccessCodes, AnAbsentCodeIsNotLookedUp) {
    const Case cases[] = {
        {"Panasonic Kx-1232", {{73, "    "}}, "code [ ]"},
        {"HARRIS", {{69, "-"}}, "code [ ]"},
        {"HARRIS_20_20A", {{136, "_"}}, "code []"},
        {"Harris_20_20B", {}, "code [ ]"},
        {"NEC 7400 M100", {{105, "        "}}, "code [ ]"},
        {"Panasonic TD510", {{68, "      "}}, "code [ ]"},
        {"Panasonic TP310", {{71, "      "}}, "code [ ]"},
        {"日通工 824", {{73, "  "}}, "to 013579246801357924,"},
        // What these exchanges print where no code was keyed
        {"Panasonic Kx-1232", {{73, "\" .."}}, "code [ ]"},
        {"Panasonic TD510", {{68, "......"}}, "code [ ]"},
        {"Panasonic TP310", {{71, "....  "}}, "code [ ]"},
    };
    for (const auto& [model, changes, expected, now] : cases) {
        MemoryDirectory directory;
        EXPECT_THAT(read(model, lineOf(model, changes), moment(now), &directory).outcome,
                    ElementsAre(HasText(expected)));
        EXPECT_THAT(directory.codesAskedFor, IsEmpty()) << model;
    }
}

TEST(AccessCodes, ARegistrationServesOneLaterCall) {
    for (const auto& [model, marker] : {std::pair<QString, QString>{"NRTEL", "T"}, {"NRTEL1", "A"}}) {
        const auto registration = [marker = marker](const QString& code) {
            return "A________70012___" + marker + "123456_____________" + code + "_\r\n";
        };
        const QString heading = "ACCOUNT  EXTN    " + marker + "RUNK   DATE  TIME  DURATION  NUMBER\r\n";
        const QString call = lineOf(model);
        MemoryDirectory directory;
        directory.owners = {{"246813", "6001"}, {"", "6002"}};

        const QString batch = heading + registration("246813") + registration("      ") + registration("999999");
        EXPECT_THAT(read(model, batch, sampleClock(), &directory).outcome, IsEmpty());
        EXPECT_EQ(directory.registeringExtensions, QStringList(3, "70012"));
        EXPECT_THAT(read(model, call.repeated(4), sampleClock(), &directory).outcome,
                    ElementsAre(callOf(model).replace("812345", "6001").replace("[]", "[246813]"), callOf(model),
                                callOf(model).replace("[]", "[999999]"), callOf(model)));
    }
}

}  // namespace
}  // namespace phone::test
