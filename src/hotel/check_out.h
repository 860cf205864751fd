// What a room owes, its check-out, and the accounts of past check-outs.
#pragma once

#include "core/site.h"
#include "platform/row_set.h"

namespace phone::hotel {

// A room's running totals since its last check-out. The four classes include their service fees.
struct RoomCharges {
    Money zhf, bdhf, gnct, gjct, ip, fwf, yzf;

    // In whole cents, so that the amounts on a bill add up as they are printed.
    Money callTotal() const { return (zhf + yzf).rounded(); }
};

// What the desk adds to the bill.
struct DeskCharges {
    Money hotelFz;    // room rent
    Money hotelQtsf;  // other charges

    // An empty text counts as 0; one that is no amount is refused.
    static DeskCharges parse(const QString& rent, const QString& other);
};

// Nothing for an extension without running totals.
std::optional<RoomCharges> roomCharges(Database& db, const QString& fjh);

enum class Calls { All, LongDistance };
// The newest first.
RowQuery unsettledCalls(const QString& fjh, Calls which = Calls::All);

// Writes the settlement row, stamps the calls, zeroes the totals and clears the deposit: all of it or none.
void checkOut(Site& site, const QString& fjh, const DeskCharges& desk);

// Lists in the accounts' working table the check-outs of a period, both ends included.
void fillAccounts(Database& db, const QDateTime& from, const QDateTime& to);

}  // namespace phone::hotel
