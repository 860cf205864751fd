// The folder that holds a site's database, settings and day files, and the lock that one program holds on it.
#pragma once

#include <QDir>
#include <QLockFile>

namespace phone {

class ProgramFolder {
public:
    // $PHONE_HOME, else the user's data folder.
    static ProgramFolder standard();

    // Makes the folder when it is missing.
    explicit ProgramFolder(const QString& path);

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString accountDatabase() const { return file("account.mdb"); }
    // The path of a folder inside this one, made when it is missing.
    QString subfolder(const QString& name) const;

private:
    QDir dir_;
};

// Held by the program that has the site's database open. One left behind by a crash does not block.
class InstanceLock {
public:
    explicit InstanceLock(const ProgramFolder& folder);

    // False while another program holds the lock. Throws a Failure when the folder cannot be written.
    bool acquire();

private:
    QString path_;
    QLockFile file_;
};

}  // namespace phone
