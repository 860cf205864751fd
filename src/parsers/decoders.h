// Readers of the dates, times and durations that exchanges print. Each takes a field as it stands in the record,
// blanks and all, and gives nothing for one that it cannot read.
//
// Most are made from a form, in which each letter stands for one column:
//   y year   M month   d day   h hour   m minute   s second   t tenth of a minute
//   :  any character but a digit        ?  any character at all
// Blanks in front of the form are passed over, and a blank in place of a leading zero reads as 0. No digit may follow
// the form, unless it ends in "*".
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace phone::parsers {

struct PrintedDate {
    std::optional<int> year;
    int month = 0;
    int day = 0;
};

template <class T>
using Decoder = std::function<std::optional<T>(QStringView field)>;

// A two-digit year below `pivot` belongs to the 2000s, any other to the 1900s.
constexpr int always2000s = 100;
Decoder<PrintedDate> dateForm(QStringView form, int pivot = 70);
Decoder<QTime> timeForm(QStringView form);
Decoder<int> durationForm(QStringView form);

// hh:mm, and from the field's column `flagColumn` on the word for the afternoon or the morning, if any.
Decoder<QTime> timeFrom12Hour(int flagColumn, QString afternoon = "PM", QString morning = "AM");

std::optional<PrintedDate> dateFromMonthDay(QStringView field);  // MM/dd
std::optional<PrintedDate> dateFromDayMonth(QStringView field);  // dd/MM
std::optional<QTime> timeFromText(QStringView field);            // hh:mm:ss or hh:mm in eight columns
std::optional<QTime> timeFromHourMinute(QStringView field);      // hh:mm
std::optional<int> secondsFromClock(QStringView field);          // hh:mm:ss
std::optional<int> secondsFromText(QStringView field);           // a number of seconds
std::optional<int> secondsFromMinutes(QStringView field);        // a number of minutes
std::optional<int> secondsFromMinSec(QStringView minutes, QStringView seconds);

}  // namespace phone::parsers
