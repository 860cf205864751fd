// The description of one exchange model's call record, which BatchReader carries out.
#pragma once

#include <QString>

#include <functional>

#include "parsers/call_record.h"
#include "parsers/decoders.h"
#include "parsers/directory.h"
#include "parsers/place.h"

namespace phone::parsers {

template <class T>
struct Field {
    Place place;
    Decoder<T> decode;

    explicit operator bool() const { return bool{place}; }
    std::optional<T> read(QStringView record) const { return decode(place.in(record)); }
};

enum class Framing {
    Columns,          // a window of fixed columns around the marker
    IndentedColumns,  // the same, but blanks in front of the record may push its columns as far to the right
    Keywords,         // from the marker to the next one, over any number of lines
    Brackets,         // from the marker to the next ")"
};

// When a call that is printed without its year is taken for last year's, besides what holds for all about New Year.
enum class RollBack { Never, StartsInFuture, EndsNextYear, StartsAfterEnd };

// What the status bar shows besides the records that are used.
enum class Shows { NothingElse, Rejected, RejectedAndShort };

struct Layout {
    // Finding a record
    QString marker;
    Framing framing = Framing::Columns;
    struct Window {
        int offset = 0;    // of column 1 from the marker
        int length = 400;  // more than any record without fixed columns takes
    } window;
    int minimum = 0;       // characters that the batch must still hold of the window, line ends included
    bool trimmed = false;  // blanks at the window's end do not count towards the minimum
    int consume = 0;       // columns that are surely the record's own, where they are fewer than the window's
    // What tells a record from other text where the marker alone does not.
    std::function<bool(QStringView record)> signature;
    // A second kind of record that the model prints in between.
    const Layout* otherKind = nullptr;

    // Reading it. A model prints two of start, end and duration. Without a date the call is dated by the clock, and
    // without any time it starts now.
    Place fjh;
    Field<PrintedDate> date;
    Field<QTime> start;
    Field<PrintedDate> endDate;
    Field<QTime> end;
    Field<int> duration;
    Place dhhm;
    Place zjh;
    Place accessCode;  // the extension that owns the code pays for the call
    RollBack rollBack = RollBack::Never;

    // Telling the calls to bill from, say, the incoming ones
    QString rejectWord;
    std::function<bool(QStringView record)> accepts;

    // What is truly the model's own, after the fields above are read.
    std::function<void(QStringView record, Directory&, CallRecord&)> refine;
    // For a kind of record that is no call: what is done with it instead.
    std::function<void(QStringView record, Directory&)> remember;

    // The status bar
    Shows shows = Shows::NothingElse;
    bool warns = true;
    QString evidence;  // a batch without this text is in the wrong format; by default the marker
};

// The model with another's layout, but for what `change` does to it.
inline Layout like(Layout layout, const std::function<void(Layout&)>& change) {
    change(layout);
    return layout;
}

}  // namespace phone::parsers
