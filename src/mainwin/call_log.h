// The rows of the live call log.
#pragma once

#include "platform/row_set.h"

namespace phone {

// Every stored call, the newest first.
inline RowQuery callLogRows() {
    return {.from = "lshdb", .key = "id", .newestFirstIndex = "lshdb_id"};
}

}  // namespace phone
