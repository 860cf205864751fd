// An extension's running totals start again at a month settlement and at a check-out.
#pragma once

#include "platform/database.h"

namespace phone {

inline void clearRunningTotals(Database& db, const QString& fjh) {
    db.run("update fjhfb set zhf = 0, bdhf = 0, gnct = 0, gjct = 0, ip = 0, fwf = 0, yzf = 0 where fjh = ?", fjh);
}

}  // namespace phone
