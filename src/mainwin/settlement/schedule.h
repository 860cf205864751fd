// Starts the settlements a few minutes after midnight, when the calls that ended about then have come in.
#pragma once

#include <QTimer>

#include "core/site.h"
#include "mainwin/activity.h"

namespace phone {

class SettlementSchedule : public QObject {
    Q_OBJECT

public:
    SettlementSchedule(Site& site, Activity& activity);

    // Once a minute.
    void tick();

signals:
    void running(bool yes);

private:
    void waitForTurn();
    void run();

    Site& site_;
    Activity& activity_;
    QDate lastCheckDate_;
    int checkTicks_ = 0;
};

}  // namespace phone
