// A call that an operator types in, such as one that the exchange printed while the line was down.
#pragma once

#include "core/site.h"

namespace phone::admin {

struct HandEntry {
    QString fjh;
    QDateTime start;  // wall times
    QDateTime end;
    QString dhhm;
};

// Checks the entry, and rates it exactly like a call from the exchange.
void enterCall(Site& site, const HandEntry& entry);

}  // namespace phone::admin
