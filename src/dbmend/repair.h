// Repairing and compacting a site's databases while the call-accounting program is closed.
#pragma once

#include "platform/clock.h"
#include "platform/program_folder.h"

namespace phone::dbmend {

// Every attempt is written to the run log. Throws a Failure, with the text for the operator, when account.mdb has not
// been compacted.
void repair(const ProgramFolder& folder, const Clock& clock);

}  // namespace phone::dbmend
