// The printed form of each report.
#pragma once

#include "ui/print/report_layout.h"

namespace phone::reports {

// Captions Label33 to Label35 are the conditions; Label19, 21, 24, 25, 28 and 29 the totals.
ui::report::Layout DRlshdb();
ui::report::Layout DRfjhfb();
// In these three, caption Label19 is the month.
ui::report::Layout DRfjybb();
ui::report::Layout DRbmybb();
ui::report::Layout DRbmfjybb();
// Caption Label9 is the range of days.
ui::report::Layout DRtjrbb();

}  // namespace phone::reports
