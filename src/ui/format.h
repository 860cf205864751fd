// How a value is written in a grid cell or on paper.
#pragma once

#include "platform/value.h"

namespace phone::ui {

// An empty pattern gives the value as it is. In "0.00 " or "￥#,##0.00" the zeros give the decimals, the comma asks for
// grouping, and what stands around them is copied. A pattern without a zero, such as "********", hides the value.
QString formatValue(const Value& value, QStringView pattern);

}  // namespace phone::ui
