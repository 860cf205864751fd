// What the capture, the EIP matcher and the settlement are doing. They never overlap: each looks here before it
// starts, and the status bar listens.
#pragma once

#include <QObject>

namespace phone {

class Activity : public QObject {
    Q_OBJECT

public:
    bool portPending = false;  // a batch of either port is cut and not yet rated
    bool eipBusy = false;
    bool checkingOut = false;  // a settlement runs, or waits for the others to finish

    bool isIdle() const { return !portPending && !eipBusy && !checkingOut; }

signals:
    void recordCut(const QString& text);
    // Progress and warnings; empty when there is nothing more to say. Failures go through Site::notice.
    void message(const QString& text);
    void processing(bool busy);
};

}  // namespace phone
