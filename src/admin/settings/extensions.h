// Keeping the extensions. The input has the columns fjh, xm, bmh, kz, mm and yzf.
#pragma once

#include "admin/settings/directory.h"
#include "core/site.h"
#include "platform/input.h"

namespace phone::admin {

// With number, name and access code all empty, it takes the number after the last of the rows `shown`.
void addExtension(Site& site, const Input& input, const RowQuery& shown);
// Its logged calls and running totals follow the new name and department. The number cannot change.
void updateExtension(Site& site, qint64 key, const Input& input);
// Its running totals go with it; its calls stay in the log.
void deleteExtension(Site& site, qint64 key);
RowQuery searchExtensions(const Input& input);

}  // namespace phone::admin
