// Access codes and registrations without a database.
#pragma once

#include <QHash>
#include <QStringList>

#include "parsers/directory.h"

namespace phone::test {

struct MemoryDirectory : Directory {
    QHash<QString, QString> owners;
    QStringList codesAskedFor;
    QHash<QString, QStringList> registered;
    QStringList registeringExtensions;

    QString extensionOfCode(const QString& code) override {
        codesAskedFor << code;
        return owners.value(code);
    }

    void addRegistration(const QString& fjh, const QString& xh, const QString& dhhm) override {
        registeringExtensions << fjh;
        registered[xh] << dhhm;
    }

    std::optional<QString> takeRegistration(const QString& xh) override {
        if (registered.value(xh).isEmpty()) return {};
        return registered[xh].takeFirst();
    }
};

}  // namespace phone::test
