// The tabs "员工信息", "部门信息" and "分机信息".
#pragma once

#include "core/site.h"
#include "ui/record_editor.h"

namespace phone::admin {

ui::RecordEditor* employeeTab(Site& site);
ui::RecordEditor* departmentTab(Site& site);
ui::RecordEditor* extensionTab(Site& site);

}  // namespace phone::admin
