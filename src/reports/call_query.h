// The call query: fills lshdbtemp with the chosen calls and sums them, a step at a time.
//
// A year's calls cannot be copied in one transaction while the serial lines wait. They are gathered in lshdbdraft, and
// only the last step, one short transaction, makes that table lshdbtemp. So lshdbtemp always holds one whole result:
// a query that fails, is given up or is cut short by a crash leaves the one before it.
#pragma once

#include "reports/call_source.h"

namespace phone::reports {

struct CallTotals {
    Money sumZhf;
    Money sumLoca;
    Money sumNdd;
    Money sumIdd;
    Money sumIp;
    Money sumFwf;
};

class CallQuery {
public:
    // Throws a Refusal for a minimum charge that is no number, and for a backup that cannot be read.
    CallQuery(Database& db, const CallConditions& conditions);

    // Returns whether more is left. No transaction or query stays open between steps.
    bool step();
    Progress progress() const;

    // Once the last step is done.
    const CallTotals& totals() const { return totals_; }

private:
    enum class Stage { Clearing, Copying, Summing };

    bool clearSome();
    bool sumSome();
    void publish();

    Database& db_;
    const bool live_;
    const std::unique_ptr<CallSource> source_;
    Stage stage_ = Stage::Clearing;
    qint64 summedUpTo_ = std::numeric_limits<qint64>::min();
    int summedPercent_ = 0;
    CallTotals totals_;
};

}  // namespace phone::reports
