// The one clock, and the text forms of dates, times and durations, which never depend on the system's locale.
#pragma once

#include <QDateTime>
#include <QString>

namespace phone {

// Exchanges print what the clock on the wall says. All moments are therefore kept free of a time zone, and adding
// seconds to one never jumps at a change to or from summer time.
QDateTime wallTime(QDate date, QTime time);

QString dateText(QDate date);                   // yyyy-mm-dd
QString timeText(QTime time);                   // hh:mm:ss
QString dateTimeText(const QDateTime& moment);  // yyyy-mm-dd hh:mm:ss
QString monthText(QDate date);                  // yyyy-mm
QString durationText(int seconds);              // hh:mm:ss, with as many hours as it takes

// These give an invalid value for a text of another form.
QDate toDate(QStringView text);
QTime toTime(QStringView text);

class Clock {
public:
    virtual ~Clock() = default;

    // A wall time in whole seconds.
    virtual QDateTime now() const = 0;

    QDate today() const { return now().date(); }
    QString getToday() const { return dateText(today()); }
    QString getNowTime() const { return timeText(now().time()); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

}  // namespace phone
