// Special numbers: prefixes, dialled before the number, that hand a call to a company. Changes are not logged.
#pragma once

#include "platform/input.h"
#include "platform/row_set.h"

namespace phone::rates {

RowQuery specialNumberRows();

void addSpecialNumber(Database& db, const Input& input);
void deleteSpecialNumber(Database& db, qint64 key);

}  // namespace phone::rates
