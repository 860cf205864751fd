// Bills go straight to the default printer: the guest is waiting.
#pragma once

#include <QWidget>

#include "hotel/bill.h"

namespace phone::hotel {

// On a machine without a default printer the bill becomes a PDF in the folder "打印", and a box names the file.
// Throws a Failure when it cannot be printed.
void printBill(QWidget* parent, const Site& site, const Bill& bill);

}  // namespace phone::hotel
