// The two reports of the front desk.
#pragma once

#include "ui/print/report_layout.h"

namespace phone::hotel {

// The deposit alarm list.
ui::report::Layout DRhotelfjbj();
// The statement of check-outs; takes the period as the caption "Label2".
ui::report::Layout DRfjjsb();

}  // namespace phone::hotel
