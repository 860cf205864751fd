// The window "系统其它选项": help, database tools, run log and hand entry. The database tools are for the high level.
#pragma once

#include "core/site.h"
#include "ui/data_grid.h"
#include "ui/dialog.h"

class QTabWidget;

namespace phone::admin {

class DatabasePage;

class ToolsWindow : public ui::Dialog {
public:
    ToolsWindow(QWidget* parent, Site& site);

    void reject() override;

private:
    void refreshRunLog();

    Site& site_;
    QTabWidget* tabs_;
    DatabasePage* databasePage_;
    ui::DataGrid* runLog_;
    bool logNeedFresh_ = true;
};

}  // namespace phone::admin
