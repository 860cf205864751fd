// What holds for every exchange model, tried on its sample record.
#include <QSet>

#include "parsers/fuzz_target.h"
#include "parsers/reading.h"

namespace phone::test {
namespace {

const QStringList lineEnds{"\r\n", "\n", "\n\r"};
const QStringList neverWarn{"ERICSSON 150A", "ERICSSON MD110", "NEC 7400 M100B", "朗讯 G3i"};

void forEverySample(const std::function<void(const Sample&, const QString& call)>& check) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.model);
        check(sample, describe(sample.call()));
    }
}

QStringList outcome(const Sample& sample, const QString& batch) {
    return read(sample.model, batch).outcome;
}

TEST(EveryModel, ReadsItsColumnsWhateverTheLineEnds) {
    forEverySample([](const Sample& sample, const QString& call) {
        for (const QChar filler : {u' ', u'_'}) {
            for (const QString& end : lineEnds + QStringList{""}) {
                // Blanks at the end of a window do not count for all models.
                const QString text = sample.record(end.isEmpty() ? u'_' : filler);
                const QString line = (filler == u' ' && text.endsWith(' ') ? text.chopped(1) + '_' : text) + end;
                EXPECT_THAT(outcome(sample, line + line + line), ElementsAre(call, call, call)) << line;
            }
        }
        const parsers::Framing framing = findLayout(sample.model)->framing;
        if (framing == parsers::Framing::Columns || framing == parsers::Framing::IndentedColumns) {
            EXPECT_THAT(read(sample.model, sample.record(u'_') + "___").shown, ElementsAre(sample.record(u'_')));
        }
    });
}

TEST(EveryModel, HeadingsAndStrayMarkersCostNoRecord) {
    forEverySample([](const Sample& sample, const QString& call) {
        const QString marker = findLayout(sample.model)->marker;
        const QString line = sample.record(u'_') + "\r\n";
        const QString heading =
            "\f  DATE M/D  START TIME   EXT  CO LINE  DIAL NO.  DURATION H:M:S  ACC CODE  COST\r\n" +
            QString(80, u'-') + "\r\n";
        QStringList junk{heading, "分机  日期\r\n", "    ", marker + marker + "\r\n"};
        for (int blanks = 0; blanks < sample.length; ++blanks) junk << marker + QString(blanks, u' ');
        for (const QString& text : junk) {
            EXPECT_THAT(outcome(sample, text + line + text + line + text), ElementsAre(call, call))
                << '[' << text << ']';
        }
    });
}

// What is left of a record may still be rated, but only as the call that it was.
TEST(EveryModel, ABrokenRecordGivesNoOtherCallAndCostsOnlyItself) {
    forEverySample([](const Sample& sample, const QString& call) {
        const QString record = sample.record();
        const QString whole = sample.record(u'_');
        for (const QString& end : lineEnds) {
            for (int size = 1; size < record.size(); ++size) {
                for (const QString& piece : {record.first(size), record.last(size)}) {
                    const Reading reading = read(sample.model, piece + end + whole + end + piece);
                    ASSERT_THAT(reading.outcome, testing::Contains(call)) << piece;
                    EXPECT_LE(reading.calls.size(), 3) << piece;
                    for (const CallRecord& rated : reading.calls) {
                        EXPECT_TRUE(sample.call().dhhm.startsWith(rated.dhhm)) << piece;
                        EXPECT_TRUE(sample.call().fjh.startsWith(rated.fjh)) << piece;
                        EXPECT_EQ(rated.qssj.minute(), sample.call().qssj.minute()) << piece;
                    }
                }
            }
        }
    });
}

TEST(EveryModel, ABatchThatEndsTooSoonRatesNoPartOfAnExtensionOrDuration) {
    forEverySample([](const Sample& sample, const QString&) {
        const QString whole = sample.record(u'_');
        qsizetype needed = std::max(sample.minimum, sample.fjh.column + sample.fjh.width - 1);
        for (const auto& texts : {sample.others, {sample.date, sample.time, sample.duration}}) {
            for (const auto& [column, text] : texts) needed = std::max(needed, column + text.size() - 1);
        }
        if (sample.fjh.width == 0) needed = whole.size();
        for (int size = 1; size <= whole.size(); ++size) {
            const auto calls = read(sample.model, whole.first(size)).calls;
            EXPECT_THAT(calls.size(), testing::AllOf(testing::Ge(size >= needed), testing::Le(size >= sample.minimum)))
                << size;
            for (const CallRecord& rated : calls) {
                EXPECT_THAT(rated.fjh, testing::AnyOf(sample.call().fjh, "")) << size;
                EXPECT_EQ(rated.timeLast, sample.call().timeLast) << size;
            }
        }
    });
}

TEST(EveryModel, AnUnreadableRecordIsNotRatedAndWarnsOnlyAlone) {
    forEverySample([](const Sample& sample, const QString& call) {
        const QStringList warningIfAny = neverWarn.contains(sample.model) ? QStringList{} : QStringList{warning};
        const QString good = sample.record(u'_') + "\r\n";
        EXPECT_EQ(outcome(sample, "xyz"), warningIfAny);
        for (const auto& [column, text] : {sample.date, sample.time, sample.duration}) {
            if (text.isEmpty()) continue;
            QString blanked = text, garbled = text;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i].isDigit()) blanked[i] = u' ', garbled[i] = u'x';
            }
            for (const QString& field : {blanked, garbled}) {
                const QString bad = overprinted(good, column, field);
                EXPECT_EQ(outcome(sample, bad), warningIfAny) << bad;
                EXPECT_THAT(outcome(sample, good + bad + good), ElementsAre(call, call)) << bad;
            }
        }
    });
}

TEST(EveryModel, ABlankForALeadingZeroShiftsNoColumn) {
    forEverySample([](const Sample& sample, const QString&) {
        Sample padded = sample, zeroed = sample;
        for (const auto& [changed, lead] : {std::pair{&padded, QString{" "}}, {&zeroed, "0"}}) {
            changed->date.text.replace("11", lead + '9').replace("25", lead + '5');
            changed->time.text.replace("22", lead + '8').replace("10", lead + '8');
        }
        const QStringList expected = outcome(sample, zeroed.record(u'_'));
        ASSERT_THAT(expected, ElementsAre(testing::Not(warning)));
        const QString line = padded.record(u'_') + "\r\n";
        EXPECT_EQ(outcome(sample, line + line), expected + expected);
        if (line.startsWith(' ')) {
            EXPECT_EQ(outcome(sample, line.sliced(1)), expected);
        }
    });
}

TEST(Models, EveryNameButOneHasAParserWithASample) {
    QSet<const parsers::Layout*> sampled;
    for (const Sample& sample : samples()) sampled << findLayout(sample.model);
    EXPECT_EQ(sampled.size(), 93);
    EXPECT_EQ(modelNames(1).size(), 101);
    EXPECT_EQ(modelNames(2).size(), 56);
    for (const QString& name : modelNames(1))
        EXPECT_EQ(sampled.contains(findLayout(name)), name != "美国 C1024") << name;
    for (const char* name : {"HARRIS_20_20B", "EIP ", ""}) EXPECT_EQ(findLayout(name), nullptr) << name;
}

// An input that the fuzzer finds fault with belongs in this list.
TEST(Models, PassTheFuzzersChecks) {
    const QByteArrayList hardInputs{
        {},
        fuzzInput("岩通 DT2464", "11/25   22:13  812345         9999999      0135792468"),
        fuzzInput("HJD 256 A", "(8123999912312359990123)(81230000010100000101)(((\xb7"),
        fuzzInput("HJD 256", QByteArray{"HJD 8123     2023/11/25 22:13"}.leftJustified(80) + "$\rRECALL"),
    };
    for (const QByteArray& input : fuzzSeeds() + hardInputs) {
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
    }
}

}  // namespace
}  // namespace phone::test
