// Compacting and repairing a database file. It is rebuilt under another name, and the copy takes its place in one step
// once it has been checked, so that a failure or a power cut at any moment leaves a complete database.
#pragma once

#include "platform/program_folder.h"

namespace phone {

// Where the copy of account.mdb is built.
QString compactedCopy(const ProgramFolder& folder);

// No connection may have the database open. Indexes are built anew from the rows, which mends a damaged one. On a
// Failure the database holds what it held, and no copy is left.
void compactDatabase(const QString& path, const QString& copy, const QString& password);

}  // namespace phone
