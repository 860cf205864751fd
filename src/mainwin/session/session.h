// The start of the program, and logging in, locking, leaving and changing a password. Calls are captured whether or
// not anybody is logged in.
#pragma once

#include "core/site.h"
#include "platform/input.h"

namespace phone {

void recordStartUp(Site& site);

// An empty password counts as an unknown operator.
PasswordCheck logIn(Site& site, const QString& gh, const QString& password);
void lock(Site& site);
// True, with the exit logged, when the password is the logged-in operator's.
bool confirmExit(Site& site, const QString& password);

// From the fields "gh", "old", "new" and "confirmed".
void changePassword(Site& site, const Input& input);

}  // namespace phone
