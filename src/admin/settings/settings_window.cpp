#include "admin/settings/settings_window.h"

#include <QTabWidget>

#include "admin/settings/directory_tabs.h"
#include "admin/settings/display_tab.h"
#include "admin/settings/parameters_tab.h"
#include "admin/settings/serial_tab.h"
#include "ui/layouts.h"

namespace phone::admin {

using namespace ui;

SettingsWindow::SettingsWindow(QWidget* parent, Site& site) : Dialog{parent, "frmSystem", "系统设置"} {
    RecordEditor* departments = departmentTab(site);
    RecordEditor* extensions = extensionTab(site);
    connect(departments, &RecordEditor::changed, extensions, &RecordEditor::reload);

    auto* tabs = named("SSTab1", new QTabWidget);
    tabs->addTab(page(column({new ParametersTab{site}})), "系统环境参数");
    tabs->addTab(page(column({new SerialTab{site}})), "通讯参数设置");
    tabs->addTab(employeeTab(site), "员工信息");
    tabs->addTab(departments, "部门信息");
    tabs->addTab(extensions, "分机信息");
    tabs->addTab(page(column({new DisplayTab{site.folder}, stretch})), "其他设置");
    setContent(column({tabs}), {860, 600});
}

}  // namespace phone::admin
