#include "parsers/decoders.h"

#include <algorithm>

#include "platform/text.h"

namespace phone::parsers {
namespace {

// The numbers that a form's letters stand for.
struct Reading {
    std::optional<int> year;
    int month = 0, day = 0, hour = 0, minute = 0, second = 0, tenth = 0;

    void set(QChar letter, int number) {
        if (letter == u'y') year = number;
        if (letter == u'M') month = number;
        if (letter == u'd') day = number;
        if (letter == u'h') hour = number;
        if (letter == u'm') minute = number;
        if (letter == u's') second = number;
        if (letter == u't') tenth = number;
    }
};

std::optional<Reading> readExactly(QStringView text, QStringView form) {
    if (text.size() < form.size()) return {};
    // Where separators hold the numbers apart, one digit may stand at either side of its columns. Where none do, a
    // blank behind a digit means that the form is being tried one column too far right.
    const bool separated = form.contains(u':') || form.contains(u'?');
    Reading reading;
    for (qsizetype at = 0, end = 0; at < form.size(); at = end) {
        const QChar letter = form[at];
        end = at + 1;
        if (letter == u':' && isDigit(text[at])) return {};
        if (!letter.isLetter()) continue;

        while (end < form.size() && form[end] == letter) ++end;
        const QStringView columns = text.sliced(at, end - at);
        const QStringView digits = trimView(columns);
        if (digits.isEmpty() || !std::ranges::all_of(digits, isDigit)) return {};
        if (!separated && columns.endsWith(u' ')) return {};
        reading.set(letter, digits.toInt());
    }
    return reading;
}

std::optional<Reading> read(QStringView field, QStringView form) {
    qsizetype start = std::ranges::find_if(field, [](QChar c) { return c != u' '; }) - field.begin();
    for (; start >= 0; --start) {
        if (const auto reading = readExactly(field.sliced(start), form)) return reading;
    }
    return {};
}

std::optional<PrintedDate> readDate(QStringView field, QStringView form, int pivot) {
    const auto reading = read(field, form);
    if (!reading) return {};
    PrintedDate date{reading->year, reading->month, reading->day};
    if (form.count(u'y') == 2) *date.year += *date.year < pivot ? 2000 : 1900;
    return date;
}

std::optional<QTime> readTime(QStringView field, QStringView form) {
    const auto reading = read(field, form);
    if (!reading || !QTime::isValid(reading->hour, reading->minute, reading->second)) return {};
    return QTime{reading->hour, reading->minute, reading->second};
}

std::optional<int> readDuration(QStringView field, QStringView form) {
    const auto reading = read(field, form);
    if (!reading) return {};
    return reading->hour * 3600 + reading->minute * 60 + reading->second + reading->tenth * 6;
}

}  // namespace

Decoder<PrintedDate> dateForm(QStringView form, int pivot) {
    return [form = form.toString(), pivot](QStringView field) { return readDate(field, form, pivot); };
}

Decoder<QTime> timeForm(QStringView form) {
    return [form = form.toString()](QStringView field) { return readTime(field, form); };
}

Decoder<int> durationForm(QStringView form) {
    return [form = form.toString()](QStringView field) { return readDuration(field, form); };
}

std::optional<PrintedDate> dateFromMonthDay(QStringView field) {
    return readDate(field, u"MM:dd", 0);
}

std::optional<QTime> timeFromText(QStringView field) {
    return readTime(field, trimView(field).size() > 5 ? u"hh:mm:ss" : u"hh:mm");
}

std::optional<int> secondsFromClock(QStringView field) {
    return readDuration(field, u"hh:mm:ss");
}

}  // namespace phone::parsers
