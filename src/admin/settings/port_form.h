// Changing the settings of a serial port while it runs.
#pragma once

#include "core/site.h"

namespace phone::admin {

struct PortForm {
    int commPort = 1;
    QString line;  // such as "4800,N,8,1"
    int handshaking = 0;
};

// Puts the settings into force, opening the port if it is closed, and keeps them for the next start. After a Failure
// the port runs as it did.
void savePortSettings(Site& site, SerialPort& port, const PortForm& form);

}  // namespace phone::admin
