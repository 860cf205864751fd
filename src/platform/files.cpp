#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace phone {
namespace {

bool syncDescriptor(int descriptor) {
#ifdef Q_OS_WIN
    return ::_commit(descriptor) == 0;
#else
    return ::fsync(descriptor) == 0;
#endif
}

// A new name lasts only once its folder is on the disk. Windows sees to that by itself.
void syncFolder([[maybe_unused]] const QString& folder) {
#ifndef Q_OS_WIN
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (descriptor < 0) return;
    syncDescriptor(descriptor);
    ::close(descriptor);
#endif
}

}  // namespace

Failure fileFailure(const QString& path, const QString& cause) {
    return Failure{QString{"无法写入文件 %1（%2）"}.arg(QDir::toNativeSeparators(path), cause)};
}

void flushToDisk(QFileDevice& file) {
    if (!file.flush()) throw fileFailure(file.fileName(), file.errorString());
    if (!syncDescriptor(file.handle())) throw fileFailure(file.fileName(), qt_error_string());
}

void writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file{path};
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        throw fileFailure(path, file.errorString());
    }
}

void replaceFile(const QString& source, const QString& target) {
    {
        QFile file{source};
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) throw fileFailure(source, file.errorString());
        flushToDisk(file);
    }
    std::error_code error;
    std::filesystem::rename(source.toStdU16String(), target.toStdU16String(), error);
    if (error) throw fileFailure(target, QString::fromLocal8Bit(error.message()));
    syncFolder(QFileInfo{target}.absolutePath());
}

void removeIfPresent(const QString& path) {
    QFile file{path};
    if (file.exists() && !file.remove()) throw fileFailure(path, file.errorString());
}

void removeJournals(const QString& path) {
    for (const char* ending : {"-wal", "-shm", "-journal"}) removeIfPresent(path + ending);
}

void removeDatabase(const QString& path) {
    removeJournals(path);
    removeIfPresent(path);
}

}  // namespace phone
