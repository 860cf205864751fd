#include "admin/tools/tools_window.h"

#include <QTabWidget>

#include "admin/tools/database_page.h"
#include "admin/tools/hand_entry_page.h"
#include "admin/tools/help_page.h"
#include "admin/tools/upkeep.h"
#include "ui/layouts.h"

namespace phone::admin {

using namespace ui;

ToolsWindow::ToolsWindow(QWidget* parent, Site& site)
    : Dialog{parent, "frmTools", "系统其它选项"},
      site_{site},
      tabs_{named("SSTab1", new QTabWidget)},
      databasePage_{new DatabasePage{site}},
      runLog_{new DataGrid{"grdyxrzb", {{"rq", "日期", 1000}, {"sj", "时间", 1000}, {"zt", "状态", 3000}}}} {
    runLog_->setToolTip("系统运行记录");
    tabs_->addTab(helpPage(site.settings), "帮助");
    tabs_->setTabEnabled(tabs_->addTab(page(column({databasePage_})), "数据库操作"), site.login.isHighLevel());
    tabs_->addTab(page(column({grow(runLog_), row({runLog_->navigator("datayxrzb"), stretch})})), "运行日志");
    tabs_->addTab(handEntryPage(site), "输入记录");
    setContent(column({tabs_}), {640, 500});

    connect(tabs_, &QTabWidget::currentChanged, this, &ToolsWindow::refreshRunLog);
    connect(databasePage_, &DatabasePage::runLogChanged, this, [this] {
        logNeedFresh_ = true;
        refreshRunLog();
    });
}

// Closing would end a backup half-way, and nobody would be told.
void ToolsWindow::reject() {
    if (!databasePage_->isBackingUp()) Dialog::reject();
}

void ToolsWindow::refreshRunLog() {
    if (!tabs_->currentWidget()->isAncestorOf(runLog_) || !std::exchange(logNeedFresh_, false)) return;
    attempt(this, [this] { runLog_->showRows(site_.db, runLogRows()); });
}

}  // namespace phone::admin
