// The exchange's end of a serial line.
#pragma once

#include <QString>

#include "platform/settings.h"

namespace phone::test {

class PseudoTerminal {
public:
    // Becomes the device behind that port number.
    PseudoTerminal(Settings& settings, int commPort);
    PseudoTerminal(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    // Whether a program has opened the port and set the line up.
    bool isListenedTo() const;
    // Runs the event loop whenever the line is full.
    void send(const QByteArray& bytes);
    // As when an adapter is pulled out.
    void unplug();

private:
    int descriptor_;
};

// One record of the model "BH-01"; `start` is such as "03/07  09:15:00".
QByteArray bh01Record(const QString& start, const QString& extension, const QString& duration, const QString& number);

}  // namespace phone::test
