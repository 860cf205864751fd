#include "parsers/decoders.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"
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

bool isSeparated(QStringView form) {
    return form.contains(u':') || form.contains(u'?');
}

// `blankMayTrail` lets one digit stand at either side of its columns.
std::optional<Reading> readExactly(QStringView text, QStringView form, bool blankMayTrail) {
    const bool anythingMayFollow = form.endsWith(u'*');
    if (anythingMayFollow) form.chop(1);
    if (text.size() < form.size()) return {};
    if (!anythingMayFollow && text.size() > form.size() && isDigit(text[form.size()])) return {};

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
        if (!blankMayTrail && columns.endsWith(u' ')) return {};
        // A year that has lost its first digit would date the call decades back.
        if (letter == u'y' && at == 0 && digits.size() < columns.size()) return {};
        reading.set(letter, digits.toInt());
    }
    return reading;
}

std::optional<Reading> read(QStringView field, QStringView form) {
    // Without separators, a blank behind a digit mostly means that the form is being tried one column too far right.
    const bool blankMayTrail = isSeparated(form) || (form.contains(u'd') && field.size() == form.size());
    qsizetype start = std::ranges::find_if(field, [](QChar c) { return c != u' '; }) - field.begin();
    for (; start >= 0; --start) {
        if (const auto reading = readExactly(field.sliced(start), form, blankMayTrail)) return reading;
    }
    // A one-digit hour may also stand at the left edge of its field.
    if (form.startsWith(u"hh:") && field.size() > 1 && isDigit(field[0]) && !isDigit(field[1])) {
        return readExactly(field, form.sliced(1), blankMayTrail);
    }
    return {};
}

// The "03/07 14" of "05/03/07 14:03" is no date, though a window cut around the second "/" has it in a date's columns.
bool runsIntoNextField(QStringView field, QStringView form) {
    const qsizetype first = form.indexOf(u':'), second = form.lastIndexOf(u':');
    return first != second && second < field.size() && field[first] != u' ' && field[second] == u' ';
}

std::optional<PrintedDate> readDate(QStringView field, QStringView form, int pivot) {
    const auto reading = read(field, form);
    if (!reading || runsIntoNextField(field, form)) return {};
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

Decoder<QTime> timeFrom12Hour(int flagColumn, QString afternoon, QString morning) {
    return [flagColumn, afternoon = std::move(afternoon),
            morning = std::move(morning)](QStringView field) -> std::optional<QTime> {
        const auto time = timeFromHourMinute(field.left(5));
        if (!time) return {};
        const QStringView flag = field.mid(flagColumn - 1, 2);
        if (flag == afternoon && time->hour() > 12) return {};
        if (flag == afternoon) return QTime{time->hour() % 12 + 12, time->minute()};
        if (flag == morning && time->hour() == 12) return QTime{0, time->minute()};
        return time;
    };
}

std::optional<PrintedDate> dateFromMonthDay(QStringView field) {
    return readDate(field, u"MM:dd", 0);
}

std::optional<PrintedDate> dateFromDayMonth(QStringView field) {
    return readDate(field, u"dd:MM", 0);
}

std::optional<QTime> timeFromText(QStringView field) {
    if (const auto time = readTime(field, u"hh:mm:ss")) return time;
    // In fewer columns a shorter form is what is left of a longer one.
    if (field.size() < 8) return {};
    const auto parts = trimView(field).split(u':');
    const auto fitsTwoColumns = [](QStringView part) { return part.size() == 1 || part.size() == 2; };
    if (parts.size() < 2 || parts.size() > 3 || !std::ranges::all_of(parts, fitsTwoColumns)) return {};
    QString padded;
    for (qsizetype i = 0; i < 3; ++i) padded += parts.value(i, u"0").toString().rightJustified(2) + ':';
    return readTime(padded, u"hh:mm:ss");
}

std::optional<QTime> timeFromHourMinute(QStringView field) {
    return readTime(field, u"hh:mm");
}

std::optional<int> secondsFromClock(QStringView field) {
    return readDuration(field, u"hh:mm:ss");
}

std::optional<int> secondsFromText(QStringView field) {
    const auto isPartOfNumber = [](QChar c) { return isDigit(c) || c == u'.' || c == u'+'; };
    if (!std::ranges::all_of(trimView(field), isPartOfNumber)) return {};
    return toInteger<int>(field);
}

std::optional<int> secondsFromMinutes(QStringView field) {
    return secondsFromMinSec(field, u"0");
}

std::optional<int> secondsFromMinSec(QStringView minutes, QStringView seconds) {
    const auto whole = secondsFromText(minutes), rest = secondsFromText(seconds);
    if (!whole || !rest) return {};
    return toInteger<int>(std::optional{*whole * 60.0 + *rest});
}

}  // namespace phone::parsers
