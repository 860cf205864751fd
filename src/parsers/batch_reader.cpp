#include "parsers/batch_reader.h"

#include "parsers/access_code.h"
#include "platform/text.h"

namespace phone {
namespace {

using namespace parsers;

bool isRejected(const Finding& found) {
    const Layout& kind = *found.kind;
    if (!kind.rejectWord.isEmpty() && found.text.contains(kind.rejectWord)) return true;
    return found.readable() && kind.accepts && !kind.accepts(found.text);
}

QString shownText(const Finding& found) {
    return found.kind->trimmed ? trim(found.text) : found.text;
}

}  // namespace

BatchReader::BatchReader(const Layout& layout, QString batch, QDateTime now, Directory& directory)
    : layout_{layout}, finder_{layout, std::move(batch), std::move(now)}, directory_{directory} {}

std::optional<CutRecord> BatchReader::next() {
    while (auto found = finder_.next()) {
        if (!found->readable() && found->marker < dismissed_) continue;
        const bool rejected = isRejected(*found);
        metReadable_ |= found->readable();
        if (found->readable() && !rejected) return use(*found);

        // An incoming call is no sign of a wrong format, even if it has no duration.
        metUnreadable_ |= !rejected;
        if (!rejected && found->verdict != Verdict::TooShort) continue;
        dismissed_ = found->end;
        const Shows shows = found->kind->shows;
        if (shows == Shows::RejectedAndShort || (shows == Shows::Rejected && rejected)) {
            return CutRecord{shownText(*found)};
        }
    }
    return {};
}

bool BatchReader::wrongFormat() const {
    if (!layout_.warns || metReadable_) return false;
    if (metUnreadable_) return true;
    for (const Layout* kind = &layout_; kind; kind = kind->otherKind) {
        if (finder_.batchHolds(kind->evidence.isEmpty() ? kind->marker : kind->evidence)) return false;
    }
    return true;
}

CutRecord BatchReader::use(Finding& found) {
    const Layout& kind = *found.kind;
    const QStringView record = found.text;
    if (kind.remember) {
        kind.remember(record, directory_);
        return {shownText(found)};
    }
    CallRecord& call = found.call;
    call.fjh = kind.fjh.textIn(record);
    call.dhhm = kind.dhhm.textIn(record);
    call.zjh = kind.zjh.textIn(record);
    if (kind.accessCode) lookupAccessCode(kind.accessCode.textIn(record), directory_, call);
    if (kind.refine) kind.refine(record, directory_, call);
    return {shownText(found), call};
}

}  // namespace phone
