// Asks for an employee number and its password; accepted when the operator is logged in.
#pragma once

#include <QLineEdit>

#include "core/site.h"
#include "ui/dialog.h"

namespace phone {

class LoginWindow : public ui::Dialog {
public:
    LoginWindow(QWidget* parent, Site& site);

private:
    void tryLogin();

    Site& site_;
    QLineEdit* userName_;
    QLineEdit* password_;
};

}  // namespace phone
