// Telephone deposits, and the alarm for rooms whose deposit is nearly used up.
#pragma once

#include "core/site.h"
#include "platform/row_set.h"

namespace phone::hotel {

QStringList allExtensions(Database& db);

// Adds to the room's deposit; the first deposit of a stay is its check-in. A negative amount is a refund. Returns false
// for an extension that is not listed.
bool takeDeposit(Site& site, const QString& fjh, const QString& amount);

// Deposit, charges and balance of every room that has running totals, or of one of them.
RowQuery depositRows(const std::optional<QString>& fjh);

// Lists in the alarm's working table the rooms whose balance is at or below the deposit floor, in whole yuan.
void fillDepositAlarm(Site& site);

}  // namespace phone::hotel
