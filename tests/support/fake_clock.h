// A clock that stands still until it is moved.
#pragma once

#include "platform/clock.h"

namespace phone::test {

// From "2024-03-07 10:00:00".
inline QDateTime moment(const QString& text) {
    return wallTime(toDate(text.left(10)), toTime(text.mid(11)));
}

class FakeClock : public Clock {
public:
    QDateTime now() const override { return now_; }
    void set(const QString& text) { now_ = moment(text); }
    void advance(qint64 seconds) { now_ = now_.addSecs(seconds); }

private:
    QDateTime now_ = moment("2024-03-07 10:00:00");  // a Thursday
};

}  // namespace phone::test
