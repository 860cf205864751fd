// Lets an operator change a password; nobody needs to be logged in.
#pragma once

#include "core/site.h"
#include "ui/dialog.h"

namespace phone {

class PasswordWindow : public ui::Dialog {
public:
    PasswordWindow(QWidget* parent, Site& site);
};

}  // namespace phone
