// File steps that must survive a power cut. Each throws a Failure that names the file.
#pragma once

#include <QFileDevice>
#include <QString>

#include "platform/failure.h"

namespace phone {

Failure fileFailure(const QString& path, const QString& cause);

// Returns once everything written to the file is on the disk.
void flushToDisk(QFileDevice& file);

// Replaces the whole of a small file in one step.
void writeFile(const QString& path, const QByteArray& content);

// Puts `source` in the place of `target` in one step: a crash leaves the old file or the new one, never a mixture.
void replaceFile(const QString& source, const QString& target);

void removeIfPresent(const QString& path);

// Deletes the journals that a database engine keeps beside `path`; a stale one would be replayed into a new file.
void removeJournals(const QString& path);

// Deletes a database with its journals, if it is there.
void removeDatabase(const QString& path);

}  // namespace phone
