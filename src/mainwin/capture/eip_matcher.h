// Pairs the records of the EIP device with the exchange's parked calls, and rates each pair as one call: the exchange
// knows who called, the device knows what was really dialled and for how long.
#pragma once

#include "core/day_file.h"
#include "core/site.h"
#include "mainwin/activity.h"
#include "platform/slices.h"

namespace phone {

class EipMatcher : public QObject {
    Q_OBJECT

public:
    EipMatcher(Site& site, Activity& activity) : site_{site}, activity_{activity} {}

    // Every 15 seconds while the EIP mode is on.
    void tick();

signals:
    // The text of a match query, for the clipboard. It is only ever shown, never run.
    void queryComposed(const QString& text);

private:
    void match(qint64 id);
    void purge();
    void finish();

    Site& site_;
    Activity& activity_;
    std::optional<DayFile> dayFile_;
    std::vector<qint64> pending_;  // the oldest last
    Slices matching_;
};

}  // namespace phone
