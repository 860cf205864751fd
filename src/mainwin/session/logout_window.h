// Asks for the operator's password once more before the program ends, since no call is captured after that.
#pragma once

#include <QLineEdit>

#include "core/site.h"
#include "ui/dialog.h"

namespace phone {

class LogoutWindow : public ui::Dialog {
public:
    LogoutWindow(QWidget* parent, Site& site);

private:
    void tryExit();

    Site& site_;
    QLineEdit* password_;
};

}  // namespace phone
