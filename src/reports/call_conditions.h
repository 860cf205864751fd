// The conditions of the call query, and the three forms that they take: a filter to run, texts to show and print, and
// a statement for the clipboard.
#pragma once

#include "platform/value.h"

namespace phone::reports {

// Texts are as the operator typed them; an empty one sets no condition.
struct CallConditions {
    QDate qryStartDate;
    QTime qryStartTime{0, 0};
    QDate qryEndDate;
    QTime qryEndTime{23, 59, 59};
    QString qryXm;
    QString qryFjh;
    QString qryBmmc;
    QString qryBmh;
    QString qryDhhm;      // the number's beginning, in which % and _ are wildcards
    QTime qryThsc{0, 0};  // calls must be longer than this
    QString qryZhf;       // and dearer than this, rounded to whole yuan
    bool qryLoca = true;
    bool qryNdd = true;
    bool qryIdd = true;
    bool qryIp = true;
    QString lshdBakFile;  // the path of a backup; empty for the live log

    bool useLshdBak() const { return !lshdBakFile.isEmpty(); }
};

// The last three days and today, and nothing else.
CallConditions defaultConditions(QDate today);

struct CallFilter {
    QString where;
    Values values;
};
// Throws a Refusal for a minimum charge that is no number.
CallFilter filterOf(const CallConditions& conditions);

struct ConditionTexts {
    QString qryBaseCond;
    QString qryExtraCond;
    QString qryTypeCond;
};
ConditionTexts textsOf(const CallConditions& conditions);

// For people to read, in the dialect that support staff know. Typed text stands in it unescaped: never run it.
QString statementOf(const CallConditions& conditions);

}  // namespace phone::reports
