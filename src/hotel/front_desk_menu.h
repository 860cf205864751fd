// The way into the front desk: check-out, accounts, deposits and the deposit alarm.
#pragma once

#include "core/site.h"
#include "ui/dialog.h"

namespace phone::hotel {

class FrontDeskMenu : public ui::Dialog {
public:
    FrontDeskMenu(QWidget* parent, Site& site);
};

}  // namespace phone::hotel
