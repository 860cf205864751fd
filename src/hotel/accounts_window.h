// Lists and prints the check-outs of a period; on opening, today's.
#pragma once

#include "core/site.h"
#include "ui/data_grid.h"
#include "ui/dialog.h"

namespace phone::hotel {

class AccountsWindow : public ui::Dialog {
public:
    AccountsWindow(QWidget* parent, Site& site);

private:
    void list(const QDateTime& from, const QDateTime& to);

    Site& site_;
    ui::DataGrid* grid_;
    QString periodText_;  // of the rows listed, wherever the pickers have moved since
};

}  // namespace phone::hotel
