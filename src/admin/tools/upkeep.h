// Work on the database as a whole: compacting it, emptying it, and reading its run log.
#pragma once

#include "core/site.h"
#include "platform/row_set.h"

namespace phone::admin {

// Compacts account.mdb in one go, so that no call is stored into the file that is being replaced. The connection is
// open again afterwards, whatever the outcome.
void compactAccountDatabase(Site& site);

// Deletes all calls, settlements and run-log rows. Extensions, departments, employees, rates and parameters stay.
void initialise(Site& site);

// Newest first.
RowQuery runLogRows();

}  // namespace phone::admin
