#include "parsers/record_finder.h"

#include <algorithm>
#include <array>

#include "parsers/call_times.h"
#include "platform/text.h"

namespace phone::parsers {
namespace {

std::array<const Place*, 5> timePlaces(const Layout& layout) {
    return {&layout.date.place, &layout.start.place, &layout.endDate.place, &layout.end.place, &layout.duration.place};
}

bool isInTimeField(const Layout& layout, qsizetype column) {
    return std::ranges::any_of(timePlaces(layout), [&](const Place* place) { return place->covers(column); });
}

int ownColumns(const Layout& layout) {
    return layout.consume > 0 ? layout.consume : layout.window.length;
}

// How many columns a record may lack at its front: those that nobody reads, and the blank of a one-digit month, day or
// hour. Any more, and extension 8012 could be billed as 012.
int dispensableColumns(const Layout& layout) {
    int count = layout.window.length;
    for (const Place* place : {&layout.fjh, &layout.dhhm, &layout.zjh, &layout.duration.place}) {
        if (place->column() > 0) count = std::min(count, place->column() - 1);
    }
    for (const Place* place : timePlaces(layout)) {
        if (place->column() > 0) count = std::min(count, place->column());
    }
    return count;
}

// A marker of blanks and digits turns up all over a record, in its number not least.
bool hasWeakMarker(const Layout& layout) {
    return std::ranges::all_of(layout.marker, [](QChar c) { return c == u' ' || isDigit(c); });
}

bool looksDialled(QStringView field) {
    field = trimView(field);
    return !field.isEmpty() && (isDigit(field[0]) || field[0] == u'*' || field[0] == u'#') && !field.contains(u' ');
}

// How many of the extension and the number look like one.
int partiesNamed(const Finding& found) {
    return looksDialled(found.kind->fjh.in(found.text)) + looksDialled(found.kind->dhhm.in(found.text));
}

bool lacksAField(const Finding& found) {
    const Layout& kind = *found.kind;
    if (found.begin - (found.marker + kind.window.offset) > dispensableColumns(kind)) return true;
    const auto isBeyond = [&](const Place* place) { return place->column() > found.text.size(); };
    return isBeyond(&kind.fjh) || isBeyond(&kind.dhhm) || std::ranges::any_of(timePlaces(kind), isBeyond);
}

// Extension 8012 would be billed as 80, and 125 seconds as 1.
bool endsInsideNumber(const Place& place, QStringView record) {
    const QStringView text = trimView(place.in(record));
    return place.isCutOffIn(record) && !text.isEmpty() && std::ranges::all_of(text, isDigit);
}

}  // namespace

RecordFinder::RecordFinder(const Layout& layout, QString batch, QDateTime now)
    : strWork_{std::move(batch)}, now_{std::move(now)} {
    for (const Layout* kind = &layout; kind; kind = kind->otherKind) kinds_.push_back(kind);
}

std::optional<Finding> RecordFinder::next() {
    while ((position_ = nextMarker(position_, strWork_.size())) < strWork_.size()) {
        const qsizetype marker = position_++;
        for (const Layout* kind : kinds_) {
            if (!hasMarkerAt(*kind, marker)) continue;
            Finding found = examine(*kind, marker);
            if (found.verdict == Verdict::NoRecord) continue;
            if (found.readable()) {
                const qsizetype ownEnd = marker + kind->window.offset + ownColumns(*kind);
                position_ = consumed_ = std::max(position_, std::min(found.end, ownEnd));
            }
            return found;
        }
    }
    return {};
}

Finding RecordFinder::examine(const Layout& kind, qsizetype marker) const {
    const bool hasColumns = kind.framing == Framing::Columns || kind.framing == Framing::IndentedColumns;
    return hasColumns ? inColumns(kind, marker) : upToNextMarker(kind, marker);
}

Finding RecordFinder::inColumns(const Layout& kind, qsizetype marker) const {
    Finding found = onOneLine(kind, marker, strWork_.size());
    if (found.readable()) {
        if (const auto next = nextRecordInside(found)) return onOneLine(kind, marker, *next);
    }
    if (found.verdict == Verdict::NoRecord || !lacksAField(found)) return found;
    Finding ticket = onSeveralLines(found);
    return ticket.readable() && partiesNamed(ticket) == 2 ? ticket : found;
}

Finding RecordFinder::onOneLine(const Layout& kind, qsizetype marker, qsizetype limit) const {
    const auto from = [&](qsizetype first) {
        const qsizetype begin = lineBegin(marker, std::max(first, consumed_));
        return judge(kind, marker, first, begin, lineEnd(marker, std::min(first + kind.window.length, limit)));
    };
    const qsizetype first = marker + kind.window.offset;
    Finding found = from(first);
    if (found.readable() || kind.framing != Framing::IndentedColumns) return found;
    for (int shift = 1, most = indentation(kind, marker); shift <= most; ++shift) {
        if (Finding shifted = from(first + shift); shifted.readable()) return shifted;
    }
    return found;
}

// Some exchanges print a call as a ticket of several lines, whose ends count as columns. A line with a marker of its
// own belongs to another record.
Finding RecordFinder::onSeveralLines(const Finding& line) const {
    const Layout& kind = *line.kind;
    const qsizetype first = line.marker + kind.window.offset;
    qsizetype begin = std::max(first, consumed_);
    qsizetype end = std::min(first + kind.window.length, strWork_.size());

    for (qsizetype at = line.begin - 1; begin < line.begin && at >= std::max<qsizetype>(first - kind.window.length, 0);
         --at) {
        if (!hasMarkerAt(kind, at)) continue;
        begin = std::max(begin, lineEnd(at, line.begin));
        break;
    }
    const qsizetype reach = std::min(end - kind.window.offset, strWork_.size());
    if (const qsizetype other = nextMarker(line.end, reach); other < reach) {
        end = std::min(end, lineBegin(other, std::max(other + kind.window.offset, line.end)));
    }
    if (begin >= line.begin && end <= line.end) return {};
    return judge(kind, line.marker, first, std::min(begin, line.begin), end);
}

Finding RecordFinder::upToNextMarker(const Layout& kind, qsizetype marker) const {
    const qsizetype end = nextMarker(marker + 1, marker + kind.window.length);
    if (kind.framing == Framing::Keywords) return judge(kind, marker, marker, marker, end);

    const qsizetype length = QStringView{strWork_}.sliced(marker, end - marker).indexOf(u')');
    Finding found = judge(kind, marker, marker, marker, length < 0 ? end : marker + length);
    if (length < 0 || trimView(found.text).size() < kind.minimum) found.verdict = Verdict::TooShort;
    return found;
}

// `first` is where column 1 would be; the batch has the record's text from `begin` to `end`.
Finding RecordFinder::judge(const Layout& kind, qsizetype marker, qsizetype first, qsizetype begin,
                            qsizetype end) const {
    begin = std::max(begin, std::min(first, end));
    Finding found{&kind, marker, begin, end, QString(std::max<qsizetype>(begin - first, 0), u' ')};
    found.text += QStringView{strWork_}.sliced(begin, end - begin);
    found.verdict = verdictOn(found, first);
    return found;
}

Verdict RecordFinder::verdictOn(Finding& found, qsizetype first) const {
    const Layout& kind = *found.kind;
    const QStringView record = found.text;
    if (kind.signature && !kind.signature(record)) return Verdict::NoRecord;
    if (found.begin - first > dispensableColumns(kind)) return Verdict::Unreadable;

    qsizetype last = std::min(first + kind.window.length, strWork_.size());
    while (kind.trimmed && last > found.begin && strWork_[last - 1] == u' ') --last;
    if (last - first < kind.minimum) return Verdict::TooShort;
    if (kind.remember) return Verdict::Readable;

    const bool endsLine = found.end < strWork_.size() && isLineEnd(strWork_[found.end]);
    // Only the text behind it has brought such a line up to the minimum.
    constexpr int lineEndColumns = 2;
    const bool isShortLine = endsLine && record.size() + lineEndColumns < kind.minimum;
    if (isShortLine && (kind.fjh.isCutOffIn(record) || kind.dhhm.isCutOffIn(record))) return Verdict::TooShort;
    const bool breaksOff = !endsLine && (kind.framing != Framing::Keywords || found.end == strWork_.size());
    if (breaksOff && (endsInsideNumber(kind.fjh, record) || endsInsideNumber(kind.duration.place, record))) {
        return Verdict::Unreadable;
    }

    const bool hasEveryField = readCallTimes(kind, record, now_, found.call) && !kind.fjh.isMissingFrom(record) &&
                               !kind.dhhm.isMissingFrom(record);
    return hasEveryField && !isShifted(found) ? Verdict::Readable : Verdict::Unreadable;
}

// Whether a window has been cut from the middle of a record, and reads like a call by chance.
bool RecordFinder::isShifted(const Finding& found) const {
    const Layout& kind = *found.kind;
    // The end of a number and the extension behind it can pass for a time and a duration.
    const bool beginsInsideNumber = found.begin > consumed_ && isDigit(strWork_[found.begin - 1]);
    if (kind.marker == " " && beginsInsideNumber && found.text.size() < ownColumns(kind)) return true;
    if (hasWeakMarker(kind)) return partiesNamed(found) == 0;

    // Where the marker is the first separator of a time, as in "14:03 00:02:05", the later ones are none.
    constexpr int separatorDistance = 6;
    const qsizetype from = std::max(found.begin, found.marker - separatorDistance);
    return isInTimeField(kind, 1 - kind.window.offset) && nextMarker(from, found.marker) < found.marker;
}

// Where no line end follows a record, or it was lost with the record's tail, the next one may begin inside its window.
std::optional<qsizetype> RecordFinder::nextRecordInside(const Finding& found) const {
    const Layout& kind = *found.kind;
    if (hasWeakMarker(kind) || found.end == strWork_.size() || isLineEnd(strWork_[found.end])) return {};

    const qsizetype reach = lineEnd(found.end, found.end - kind.window.offset);
    for (qsizetype at = found.marker + kind.marker.size(); (at = nextMarker(at, reach)) < reach; ++at) {
        if (isInTimeField(kind, found.text.size() - (found.end - at) + 1)) continue;
        for (const Layout* other : kinds_) {
            const Finding inner = onOneLine(*other, at, strWork_.size());
            if (inner.readable()) return std::max(at + other->window.offset, found.marker);
        }
    }
    return {};
}

// The blanks at the head of the marker's line or of the text not yet used, whichever are more, and those with which a
// window that is pushed so far then begins.
int RecordFinder::indentation(const Layout& kind, qsizetype marker) const {
    const int most = kind.window.length;
    const auto blanksAt = [&](qsizetype at) {
        const QStringView text = QStringView{strWork_}.mid(at, most);
        return static_cast<int>(std::ranges::find_if(text, [](QChar c) { return c != u' '; }) - text.begin());
    };
    const int head = std::max(blanksAt(lineBegin(marker, std::max(marker - most, consumed_))), blanksAt(consumed_));
    return head + blanksAt(std::max<qsizetype>(marker + kind.window.offset + head, 0));
}

qsizetype RecordFinder::nextMarker(qsizetype from, qsizetype limit) const {
    limit = std::min(limit, strWork_.size());
    for (; from < limit; ++from) {
        if (std::ranges::any_of(kinds_, [&](const Layout* kind) { return hasMarkerAt(*kind, from); })) return from;
    }
    return limit;
}

qsizetype RecordFinder::lineBegin(qsizetype from, qsizetype limit) const {
    while (from > limit && !isLineEnd(strWork_[from - 1])) --from;
    return from;
}

qsizetype RecordFinder::lineEnd(qsizetype from, qsizetype limit) const {
    limit = std::min(limit, strWork_.size());
    while (from < limit && !isLineEnd(strWork_[from])) ++from;
    return from;
}

bool RecordFinder::hasMarkerAt(const Layout& kind, qsizetype at) const {
    return strWork_[at] == kind.marker[0] && QStringView{strWork_}.sliced(at).startsWith(kind.marker);
}

}  // namespace phone::parsers
