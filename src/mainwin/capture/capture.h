// Collects what the two ports receive and cuts it into batches. An exchange has no framing that could be relied on,
// so a batch ends when its line has been quiet for two to three seconds.
#pragma once

#include <array>

#include "mainwin/capture/batch.h"
#include "platform/slices.h"

namespace phone {

class Capture : public QObject {
public:
    Capture(Site& site, Activity& activity);

    // Once a second.
    void tick();
    // Before the program ends: rates everything received so far without waiting for the lines to go quiet.
    void drain();

private:
    struct Line {
        SerialPort& port;
        QByteArray commBuf;
        int quietTicks = 0;
    };

    void process(Line& line);
    void finishBatch();

    Site& site_;
    Activity& activity_;
    std::array<Line, 2> lines_;
    std::optional<Batch> batch_;
    Slices rating_;
};

}  // namespace phone
