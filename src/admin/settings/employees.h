// Keeping the employees, who are the operators. The input has the columns gh, xm, mm and jb.
#pragma once

#include "admin/settings/directory.h"
#include "core/site.h"
#include "platform/input.h"

namespace phone::admin {

// Stands for a stored password, which nobody can read back.
inline const QString passwordMask = "********";

// With number, name and password all empty, the three become the number after the last of the rows `shown`. A password
// left as the mask is that of the employee `maskOf`, from whose row the boxes were filled.
void addEmployee(Site& site, const Input& input, const RowQuery& shown, std::optional<qint64> maskOf);
// A password left as the mask stays as it is.
void updateEmployee(Site& site, qint64 key, const Input& input);
void deleteEmployee(Site& site, qint64 key);
RowQuery searchEmployees(const Input& input);

}  // namespace phone::admin
