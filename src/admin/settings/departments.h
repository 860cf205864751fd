// Keeping the departments. The input has the columns bmh, bmmc and Desc.
#pragma once

#include "admin/settings/directory.h"
#include "core/site.h"
#include "platform/input.h"

namespace phone::admin {

void addDepartment(Site& site, const Input& input);
// Its extensions, logged calls and running totals follow the new number and name.
void updateDepartment(Site& site, qint64 key, const Input& input);
void deleteDepartment(Site& site, qint64 key);

QStringList departmentNumbers(Database& db);

}  // namespace phone::admin
