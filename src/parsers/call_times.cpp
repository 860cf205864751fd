#include "parsers/call_times.h"

#include "platform/clock.h"

namespace phone::parsers {
namespace {

// The exchange's clock and the PC's never agree exactly, least of all about New Year.
int likelyYear(int month, QDate today) {
    if (month >= 11 && today.month() == 1) return today.year() - 1;
    if (month == 1 && today.month() == 12) return today.year() + 1;
    return today.year();
}

std::optional<QDateTime> readMoment(const Field<PrintedDate>& dateField, const Field<QTime>& timeField,
                                    QStringView record, const QDateTime& now) {
    const auto time = timeField.read(record);
    if (!time) return {};
    if (!dateField) {
        // A call of 23:58 that is read at 00:01 was made yesterday.
        constexpr int halfADay = 12 * 3600;
        const QDateTime today = wallTime(now.date(), *time);
        return now.secsTo(today) > halfADay ? today.addDays(-1) : today;
    }
    const auto printed = dateField.read(record);
    if (!printed) return {};
    const QDate date{printed->year.value_or(likelyYear(printed->month, now.date())), printed->month, printed->day};
    if (!date.isValid()) return {};
    return wallTime(date, *time);
}

// An end without a date of its own is the first moment with that time of day from the start on.
std::optional<QDateTime> readEndAfter(const QDateTime& start, const Field<QTime>& timeField, QStringView record) {
    const auto time = timeField.read(record);
    if (!time) return {};
    return wallTime(start.date().addDays(*time < start.time() ? 1 : 0), *time);
}

bool hasFourDigitYear(const QDateTime& moment) {
    return moment.date().year() >= 1000 && moment.date().year() <= 9999;
}

bool belongsToLastYear(RollBack rule, const QDateTime& start, const QDateTime& end, const QDateTime& now) {
    // An exchange whose clock is a little fast has not made its calls a year ago.
    if (start < now.addDays(1)) return false;
    const int thisYear = now.date().year();
    switch (rule) {
        case RollBack::StartsInFuture:
            return true;
        case RollBack::EndsNextYear:
            return start.date().year() == thisYear && end.date().year() > thisYear;
        case RollBack::StartsAfterEnd:
            return start.date() > end.date();
        case RollBack::Never:
            break;
    }
    return false;
}

}  // namespace

bool readCallTimes(const Layout& layout, QStringView record, const QDateTime& now, CallRecord& call) {
    std::optional<QDateTime> start, end;
    if (layout.start) start = readMoment(layout.date, layout.start, record, now);
    if (layout.start && !start) return false;
    if (layout.end) {
        end = start && !layout.endDate ? readEndAfter(*start, layout.end, record)
                                       : readMoment(layout.endDate, layout.end, record, now);
        if (!end) return false;
    }
    if (!start && !end) start = now;

    if (layout.duration) {
        const auto duration = layout.duration.read(record);
        if (!duration) return false;
        if (!start) start = end->addSecs(-*duration);
        end = start->addSecs(*duration);
    }
    if (!start || !end) return false;
    if (belongsToLastYear(layout.rollBack, *start, *end, now)) {
        const qint64 duration = start->secsTo(*end);
        const QDate printed = start->date();
        start->setDate({printed.year() - 1, printed.month(), printed.day()});
        if (layout.duration) end = start->addSecs(duration);
    }

    if (!hasFourDigitYear(*start) || !hasFourDigitYear(*end)) return false;
    const qint64 seconds = start->secsTo(*end);
    if (seconds < 0 || seconds > std::numeric_limits<int>::max()) return false;

    call.qsrq = start->date();
    call.qssj = start->time();
    call.jsrq = end->date();
    call.jssj = end->time();
    call.timeLast = static_cast<int>(seconds);
    return true;
}

}  // namespace phone::parsers
