// One record of every exchange model, laid out column by column apart from the parsers' own descriptions. Every field
// is filled to its full width, so that a parser which is one column off reads something else.
#pragma once

#include <functional>
#include <vector>

#include "parsers/call_record.h"

namespace phone::test {

struct Sample {
    struct Digits {
        int column = 0, width = 0;
    };
    struct Text {
        int column = 0;
        QString text;
    };

    QString model;
    int length = 0;
    int minimum = 0;  // the shortest part of it that is taken at the end of a batch
    Digits fjh, dhhm, zjh;
    // All calls are of 2023-11-25 22:13, with 47 seconds where seconds are printed.
    Text date, time, duration;
    int seconds = 0;
    std::vector<Text> others;
    Digits code;
    bool printsEnd = false;  // `time` is the end of the call
    // Where the call is not simply what the fields say.
    std::function<void(CallRecord&)> except;

    // With `filler` in the columns that are not read.
    QString record(QChar filler = u' ') const;
    CallRecord call() const;
};

const std::vector<Sample>& samples();
// The first, where a model has several kinds of record.
const Sample& sampleOf(const QString& model);

// Shortly after the calls.
QDateTime sampleClock();

// The record with `text` printed over it.
QString overprinted(QString record, int column, const QString& text);

}  // namespace phone::test
