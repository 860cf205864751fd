// Takes telephone deposits, and lists each room's deposit, charges and balance.
#pragma once

#include "core/site.h"
#include "ui/controls.h"
#include "ui/data_grid.h"
#include "ui/dialog.h"

namespace phone::hotel {

class DepositWindow : public ui::Dialog {
public:
    DepositWindow(QWidget* parent, Site& site);

private:
    void take();
    void showRooms(const std::optional<QString>& only);

    Site& site_;
    std::optional<QString> shownRoom_;
    QComboBox* payingRoom_;
    QLineEdit* amount_;
    ui::DataGrid* grid_;
};

}  // namespace phone::hotel
