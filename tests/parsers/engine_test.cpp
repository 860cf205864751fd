#include "parsers/batch_reader.h"
#include "parsers/models.h"
#include "support/fake_clock.h"
#include "support/printers.h"

namespace phone::test {
namespace {

class EmptyDirectory : public Directory {
    QString extensionOfCode(const QString&) override { return {}; }
    void addRegistration(const QString&, const QString&, const QString&) override {}
    std::optional<QString> takeRegistration(const QString&) override { return {}; }
};

QStringList read(const QString& batch, const QString& now = "2024-05-12 15:00:00") {
    EmptyDirectory directory;
    BatchReader reader{*findLayout("BH-01"), batch, moment(now), directory};
    QStringList calls;
    while (const auto record = reader.next()) {
        const CallRecord& call = record->call.value();
        calls << QString{"%1 %2 %3 %4"}.arg(call.fjh, dateTimeText(wallTime(call.qsrq, call.qssj)),
                                            QString::number(call.timeLast), call.dhhm);
    }
    if (reader.wrongFormat()) calls << "wrong format";
    return calls;
}

const QString record = "05/12  14:03:27        812 00:02:05  01012345678";
const QString call = "812 2024-05-12 14:03:27 125 01012345678";

TEST(Engine, WhatIsNoRecordNeverCostsTheRecordBehindIt) {
    for (const QString& junk : QStringList{"", "/", "\fDATE M/D   TIME   EXT\r\n", record.left(30) + "\n",
                                           "05/12  14:00:00        811           INCOMING\n\r"}) {
        EXPECT_THAT(read(junk + record + "\r\n" + junk + record), ElementsAre(call, call)) << junk;
    }
}

TEST(Engine, WarnsOnlyWhenNothingInTheBatchCanBeRead) {
    for (const QString& batch : QStringList{"no marker", record.left(38), QString{record}.replace("05/12", "02/30")}) {
        EXPECT_THAT(read(batch), ElementsAre("wrong format")) << batch;
    }
}

TEST(Engine, AOneDigitMonthShiftsNoColumn) {
    EXPECT_THAT(read(record.mid(1) + "\r\n " + record.mid(1)), ElementsAre(call, call));
}

TEST(Engine, DecemberReadInJanuaryIsLastYear) {
    EXPECT_THAT(read("12/31" + record.mid(5), "2025-01-01 00:01:00"), ElementsAre(HasText("2024-12-31")));
    EXPECT_THAT(read("01/01" + record.mid(5), "2024-12-31 23:59:00"), ElementsAre(HasText("2025-01-01")));
}

}  // namespace
}  // namespace phone::test
