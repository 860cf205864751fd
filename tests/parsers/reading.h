// All that comes of one batch, as texts that are easy to compare.
#pragma once

#include "parsers/batch_reader.h"
#include "parsers/memory_directory.h"
#include "parsers/models.h"
#include "parsers/samples.h"
#include "platform/clock.h"
#include "support/printers.h"

namespace phone::test {

inline const QString warning = "wrong format";

inline QString describe(const CallRecord& call) {
    return QString{"from %1 to %2, %3 to %4, %5 s, trunk %6, code [%7]"}.arg(
        call.fjh, call.dhhm, dateTimeText(wallTime(call.qsrq, call.qssj)), dateTimeText(wallTime(call.jsrq, call.jssj)),
        QString::number(call.timeLast), call.zjh, call.password);
}

struct Reading {
    std::vector<CallRecord> calls;
    QStringList shown;
    QStringList outcome;  // the calls described, then the warning if there is one
};

inline Reading read(const QString& model, const QString& batch, const QDateTime& now = sampleClock(),
                    MemoryDirectory* directory = nullptr) {
    MemoryDirectory empty;
    BatchReader reader{*findLayout(model), batch, now, directory ? *directory : empty};
    Reading reading;
    while (const auto record = reader.next()) {
        reading.shown << record->text;
        if (!record->call) continue;
        reading.calls.push_back(*record->call);
        reading.outcome << describe(*record->call);
    }
    if (reader.wrongFormat()) reading.outcome << warning;
    return reading;
}

}  // namespace phone::test
