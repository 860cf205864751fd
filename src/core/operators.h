// The operators and their passwords, which are stored as salted hashes only. Blanks around a password never count.
#pragma once

#include "platform/database.h"

namespace phone {

inline const QString highLevel = "高";

// Who is logged in.
struct Login {
    QString loginGh;  // employee number; empty while nobody is
    QString loginJb;  // level

    bool isActive() const { return !loginGh.isEmpty(); }
    bool isHighLevel() const { return loginJb == highLevel; }
};

QString hashPassword(const QString& password);

enum class PasswordCheck { Accepted, UnknownOperator, WrongPassword };
PasswordCheck checkPassword(Database& db, const QString& gh, const QString& password);

}  // namespace phone
