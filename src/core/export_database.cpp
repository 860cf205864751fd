#include "core/export_database.h"

namespace phone {

void ExportDatabase::add(const Database::Columns& call) {
    try {
        if (!db_.isOpen()) db_.open(path_, {});
        db_.insert("流水话单表", call);
    } catch (const Failure&) {
        // The file may have been replaced under the connection.
        db_.close();
        throw;
    }
}

}  // namespace phone
