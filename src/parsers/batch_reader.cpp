#include "parsers/batch_reader.h"

#include <algorithm>

#include "parsers/call_times.h"
#include "platform/text.h"

namespace phone {
namespace {

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\f';
}

// How many columns a record may lack at its front: those that nobody reads, and the blank of a one-digit month, day or
// hour. Any more, and extension 8012 could be billed as 012.
int dispensableColumns(const parsers::Layout& layout) {
    int count = layout.window.length;
    for (const auto* place : {&layout.fjh, &layout.dhhm, &layout.zjh, &layout.duration.place}) {
        if (place->column() > 0) count = std::min(count, place->column() - 1);
    }
    for (const auto* place : {&layout.date.place, &layout.start.place, &layout.endDate.place, &layout.end.place}) {
        if (place->column() > 0) count = std::min(count, place->column());
    }
    return count;
}

}  // namespace

BatchReader::BatchReader(const parsers::Layout& layout, QString batch, QDateTime now, Directory& directory)
    : layout_{layout}, strWork_{std::move(batch)}, context_{std::move(now), directory} {}

std::optional<CutRecord> BatchReader::next() {
    for (qsizetype marker; (marker = strWork_.indexOf(layout_.marker, position_)) >= 0;) {
        // A heading or a stray marker must not cost the record behind it.
        position_ = marker + 1;
        const auto record = windowAt(marker);
        CallRecord call;
        if (!record || !parsers::readCallTimes(layout_, *record, context_.now, call)) continue;

        understoodOne_ = true;
        const qsizetype recordEnd = marker + layout_.window.offset + record->size();
        position_ = consumed_ = std::max(position_, std::min(marker + layout_.consume, recordEnd));
        if (layout_.accepts && !layout_.accepts(*record)) continue;

        call.fjh = trim(layout_.fjh.in(*record));
        call.dhhm = trim(layout_.dhhm.in(*record));
        call.zjh = trim(layout_.zjh.in(*record));
        if (layout_.refine) layout_.refine(*record, context_, call);
        return CutRecord{*record, call};
    }
    position_ = strWork_.size();
    return {};
}

bool BatchReader::wrongFormat() const {
    return layout_.warns && !understoodOne_;
}

// The window around a marker, as far as it lies in the marker's line; nothing when too little of it is there.
std::optional<QString> BatchReader::windowAt(qsizetype marker) const {
    const qsizetype first = marker + layout_.window.offset;
    const qsizetype last = std::min(first + layout_.window.length, strWork_.size());
    if (last - first < layout_.minimum) return {};

    qsizetype begin = marker, end = marker;
    while (begin > std::max(first, consumed_) && !isLineEnd(strWork_[begin - 1])) --begin;
    while (end < last && !isLineEnd(strWork_[end])) ++end;
    const qsizetype missing = begin - first;
    if (missing > dispensableColumns(layout_)) return {};
    return QString(missing, u' ') + strWork_.sliced(begin, end - begin);
}

}  // namespace phone
