// output.mdb, from which another program, such as a hotel's own, picks up the rated calls. That program makes the file.
#pragma once

#include "platform/database.h"
#include "platform/program_folder.h"

namespace phone {

class ExportDatabase {
public:
    explicit ExportDatabase(const ProgramFolder& folder) : path_{folder.file("output.mdb")} {}

    bool exists() const { return QFile::exists(path_); }
    // Opens the file when it is not open, so that one that is missing for a while costs only the calls of that while.
    void add(const Database::Columns& call);
    void close() { db_.close(); }

private:
    const QString path_;
    Database db_;
};

}  // namespace phone
