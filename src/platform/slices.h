// Long work done a little at a time from the event loop, so that the serial lines are read all the while.
#pragma once

#include <QTimer>

#include <functional>

#include "platform/failure.h"

namespace phone {

class Slices {
public:
    struct Work {
        // Does one small piece and says whether more is left. It leaves no transaction or query open, and shows no box.
        std::function<bool()> step;
        // Exactly one of these follows, unless the work is cancelled. They may show a box or start new work.
        std::function<void()> done;
        std::function<void(const Failure&)> failed;
    };

    Slices();

    bool isRunning() const { return timer_.isActive(); }
    // Work that is still running is cancelled, as it is when this object goes.
    void start(Work work);
    void cancel();
    // Does all that is left without returning to the event loop.
    void finishNow();

private:
    void runSlice();

    QTimer timer_;
    Work work_;
};

}  // namespace phone
