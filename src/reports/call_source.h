// Where the call query takes its calls from: the live log or a backup. A source copies them into lshdbdraft.
#pragma once

#include <memory>

#include "platform/database.h"
#include "reports/call_conditions.h"

namespace phone::reports {

// So many calls are dealt with between two looks at the serial lines.
inline constexpr int callsPerStep = 5000;

struct Progress {
    int value = 0;
    int maximum = 100;
};

class CallSource {
public:
    virtual ~CallSource() = default;

    // Returns whether more is left.
    virtual bool copySome() = 0;
    virtual Progress progress() const = 0;
};

// Calls keep their ids. Those that are logged after this moment are not copied.
std::unique_ptr<CallSource> liveSource(Database& db, const CallConditions& conditions);

// Calls are numbered from 1 in the order of their start. The backup is only read; whenever that fails, the source
// throws the Refusal of checkBackup.
std::unique_ptr<CallSource> backupSource(Database& db, const CallConditions& conditions);

// Throws a Refusal unless the file is a backup of the call log.
void checkBackup(const QString& path);

}  // namespace phone::reports
