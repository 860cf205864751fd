#include "platform/program_folder.h"

#include <QStandardPaths>

#include "platform/files.h"

namespace phone {
namespace {

QString made(const QString& path) {
    if (!QDir{}.mkpath(path)) throw Failure{"无法建立文件夹 " + QDir::toNativeSeparators(path)};
    return path;
}

}  // namespace

ProgramFolder ProgramFolder::standard() {
    const QString chosen = qEnvironmentVariable("PHONE_HOME");
    if (!chosen.isEmpty()) return ProgramFolder{chosen};
    return ProgramFolder{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/phone"};
}

ProgramFolder::ProgramFolder(const QString& path) : dir_{made(QDir{path}.absolutePath())} {}

QString ProgramFolder::subfolder(const QString& name) const {
    return made(file(name));
}

InstanceLock::InstanceLock(const ProgramFolder& folder) : path_{folder.file("phone.lock")}, file_{path_} {
    // The program runs for months, so age says nothing about a lock.
    file_.setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    if (file_.tryLock()) return true;
    if (file_.error() != QLockFile::LockFailedError) throw fileFailure(path_, qt_error_string());
    // A power cut can leave the file empty, or naming a process number that is in use again. A living holder keeps
    // the file open and locked, and then it cannot be removed.
    return file_.removeStaleLockFile() && file_.tryLock();
}

}  // namespace phone
