// The six telecom companies, each of which has a set of rates of its own. They can only be renamed.
#pragma once

#include "core/site.h"
#include "platform/input.h"
#include "platform/row_set.h"

namespace phone::rates {

// The items of every company list, such as "1 中国电信". Position p stands for company p + 1.
QStringList companyItems(Database& db);
RowQuery companyRows();

void renameCompany(Site& site, qint64 key, const Input& input);

}  // namespace phone::rates
