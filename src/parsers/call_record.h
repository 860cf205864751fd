// One finished call, as a parser, the EIP matcher or the hand entry gives it to the rating.
#pragma once

#include <QDateTime>
#include <QString>

namespace phone {

struct CallRecord {
    QString fjh;       // extension
    QDate qsrq;        // start date
    QTime qssj;        // start time
    QDate jsrq;        // end date
    QTime jssj;        // end time
    int timeLast = 0;  // duration in seconds
    QString dhhm;      // dialled number
    QString zjh;       // trunk
    QString password;  // access code keyed with the call

    bool operator==(const CallRecord&) const = default;
};

}  // namespace phone
