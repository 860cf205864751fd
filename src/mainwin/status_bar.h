// The three panels at the foot of the main window: messages, the batch state, and the operator.
#pragma once

#include <QLabel>
#include <QStatusBar>

#include "core/site.h"
#include "mainwin/activity.h"

namespace phone {

class StatusBar : public QStatusBar {
public:
    StatusBar(Site& site, Activity& activity);

    void showOperator(const QString& gh);

private:
    void say(const QString& text);

    QLabel* message_;
    QLabel* operator_;
    QString failure_;
};

}  // namespace phone
