// The description of one exchange model's call record, which BatchReader carries out.
#pragma once

#include <QString>

#include <functional>

#include "parsers/call_record.h"
#include "parsers/decoders.h"
#include "parsers/directory.h"

namespace phone::parsers {

// Where a field stands in a record: in fixed columns counted from 1, or wherever a function finds it.
class Place {
public:
    using Finder = std::function<QStringView(QStringView record)>;

    Place() = default;
    Place(int column, int width) : column_{column}, width_{width} {}
    explicit Place(Finder finder) : finder_{std::move(finder)} {}

    explicit operator bool() const { return column_ > 0 || finder_; }
    // 0 for a field that is not in fixed columns.
    int column() const { return column_; }
    // Untrimmed, and shorter where the record ends sooner.
    QStringView in(QStringView record) const;

private:
    int column_ = 0;
    int width_ = 0;
    Finder finder_;
};

template <class T>
struct Field {
    Place place;
    Decoder<T> decode;

    explicit operator bool() const { return bool{place}; }
    std::optional<T> read(QStringView record) const { return decode(place.in(record)); }
};

struct Context {
    QDateTime now;
    Directory& directory;
};

struct Layout {
    // Finding a record
    QString marker;
    struct Window {
        int offset = 0;  // of column 1 from the marker
        int length = 0;
    } window;
    int minimum = 0;  // characters that the batch must still hold of the window, line ends included
    int consume = 0;  // the search goes on this far behind the marker, or at the end of the line if that comes first
    bool warns = true;

    // Reading it. A model prints two of start, end and duration; without a date the call is dated by the clock.
    Place fjh;
    Field<PrintedDate> date;
    Field<QTime> start;
    Field<PrintedDate> endDate;
    Field<QTime> end;
    Field<int> duration;
    Place dhhm;
    Place zjh;

    // Whether a record is a call to bill, and not, say, an incoming one.
    std::function<bool(QStringView record)> accepts;
    // What is truly the model's own, after the fields above are read.
    std::function<void(QStringView record, const Context&, CallRecord&)> refine;
};

}  // namespace phone::parsers
