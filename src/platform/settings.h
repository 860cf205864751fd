// The settings store: phone.ini in the program folder, which support staff also edit by hand.
#pragma once

#include <QMap>
#include <QString>

#include "platform/program_folder.h"

namespace phone {

class Settings {
public:
    explicit Settings(const ProgramFolder& folder) : path_{folder.file("phone.ini")} {}

    // `key` is "Section/Name". The file is read afresh, so an edit counts without a restart.
    QString text(const QString& key, const QString& fallback = {}) const;
    // Stores all of the values or throws a Failure.
    void store(const QMap<QString, QString>& values);

    QString databasePassword() const { return text("Database/Password", "Qm7r9t2v4x8"); }
    QString firstPassword() const { return text("Setup/FirstPassword", "0000"); }
    // The device behind a port number.
    QString portDevice(int commPort) const;

private:
    QString path_;
};

}  // namespace phone
