// Closing a day and a billing month. Each is one transaction: it is stored whole, or throws and stores nothing.
#pragma once

#include "core/site.h"

namespace phone {

// The first day of the month after which the billing month of `day` is named: the one in which it begins when it
// starts before the 15th, else the one in which it ends.
QDate getMonth(QDate day, int monthStartDay);

// Sums yesterday's calls into the daily statistics, unless they hold that day already.
void forDayCheckOut(Site& site);

// Settles the billing month before today's, unless that is done already. Returns whether calls were stamped.
bool forMonthCheckOut(Site& site);

}  // namespace phone
