#include "platform/clock.h"

#include <QTimeZone>

#include "platform/text.h"

namespace phone {

QDateTime wallTime(QDate date, QTime time) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return {date, time, QTimeZone::UTC};
#else
    return {date, time, Qt::UTC};
#endif
}

QString dateText(QDate date) {
    return date.toString(Qt::ISODate);
}

QString timeText(QTime time) {
    return time.toString(Qt::ISODate);
}

QString dateTimeText(const QDateTime& moment) {
    return dateText(moment.date()) + ' ' + timeText(moment.time());
}

QString monthText(QDate date) {
    return dateText(date).left(7);
}

QString durationText(int seconds) {
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

QDate toDate(QStringView text) {
    return QDate::fromString(trimView(text), Qt::ISODate);
}

QTime toTime(QStringView text) {
    text = trimView(text);
    if (text.indexOf(u':') == 1) return toTime('0' + text.toString());
    return QTime::fromString(text, Qt::ISODate);
}

QDateTime SystemClock::now() const {
    const QDateTime local = QDateTime::currentDateTime();
    return wallTime(local.date(), local.time().addMSecs(-local.time().msec()));
}

}  // namespace phone
