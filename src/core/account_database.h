// Opening account.mdb, and making it on a site's first start.
#pragma once

#include "platform/database.h"
#include "platform/program_folder.h"

namespace phone {

// Throws a Failure, leaving the file untouched, when it is there but damaged, unprotected or under another password.
void openAccountDatabase(Database& db, const ProgramFolder& folder);

}  // namespace phone
