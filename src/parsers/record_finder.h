// Finds the records of a batch among its headings, line ends and noise. A marker only says where to look: what is cut
// around it counts as a record once its dates, times and duration can be read.
#pragma once

#include "parsers/layout.h"

namespace phone::parsers {

enum class Verdict { NoRecord, TooShort, Unreadable, Readable };

// What stands around one marker.
struct Finding {
    const Layout* kind = nullptr;
    qsizetype marker = 0;
    qsizetype begin = 0, end = 0;  // in the batch
    QString text;                  // from column 1 on, with blanks for the columns that it lacks at its front
    Verdict verdict = Verdict::NoRecord;
    CallRecord call;  // only its dates, times and duration

    bool readable() const { return verdict == Verdict::Readable; }
};

class RecordFinder {
public:
    RecordFinder(const Layout& layout, QString batch, QDateTime now);

    // The next record, readable or not; nothing at the end of the batch. Only a readable one uses up its text, so a
    // heading or a stray marker never costs the record behind it.
    std::optional<Finding> next();

    bool batchHolds(const QString& text) const { return strWork_.contains(text); }

private:
    Finding examine(const Layout& kind, qsizetype marker) const;
    Finding inColumns(const Layout& kind, qsizetype marker) const;
    Finding onOneLine(const Layout& kind, qsizetype marker, qsizetype limit) const;
    Finding onSeveralLines(const Finding& line) const;
    Finding upToNextMarker(const Layout& kind, qsizetype marker) const;
    Finding judge(const Layout& kind, qsizetype marker, qsizetype first, qsizetype begin, qsizetype end) const;
    Verdict verdictOn(Finding& found, qsizetype first) const;
    bool isShifted(const Finding& found) const;

    std::optional<qsizetype> nextRecordInside(const Finding& found) const;
    int indentation(const Layout& kind, qsizetype marker) const;

    // Each of these looks no further than `limit`, and gives that when it finds nothing.
    qsizetype nextMarker(qsizetype from, qsizetype limit) const;
    qsizetype lineBegin(qsizetype from, qsizetype limit) const;
    qsizetype lineEnd(qsizetype from, qsizetype limit) const;
    bool hasMarkerAt(const Layout& kind, qsizetype at) const;

    std::vector<const Layout*> kinds_;
    const QString strWork_;
    const QDateTime now_;
    qsizetype position_ = 0;  // where the search goes on
    qsizetype consumed_ = 0;  // no window reaches back before this
};

}  // namespace phone::parsers
