#include "admin/settings/directory_tabs.h"

#include "admin/settings/departments.h"
#include "admin/settings/employees.h"
#include "admin/settings/extensions.h"

namespace phone::admin {
namespace {

using namespace ui;
using StandOn = DataGrid::StandOn;

const QStringList controlCodes{"0 不计费，不存单", "1 不计服务费", "2 不计市话费", "3 全部计费"};

// The first edit takes the whole mask away. Half of it would otherwise be stored as the head of the new password, and
// lock the employee out.
QLineEdit* maskedPasswordBox() {
    QLineEdit* box = passwordBox("txtygmm", 8);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, masked = false](const QString& text) mutable {
        if (std::exchange(masked, text == passwordMask) && box->isModified()) box->setText(QString{text}.remove('*'));
    });
    return box;
}

void refill(QComboBox* list, const QStringList& items) {
    const QString text = list->currentText();
    list->clear();
    list->addItems(items);
    showText(list, text);
}

}  // namespace

RecordEditor* employeeTab(Site& site) {
    struct State {
        RowQuery ygQuery = employees.all();
        std::optional<qint64> shownKey;
    };
    const auto state = std::make_shared<State>();
    auto* grid = new DataGrid{
        "grdygxxb",
        {{"gh", "工号"}, {"xm", "姓名"}, {"mm", "口令", 1000, Qt::AlignLeft, passwordMask}, {"jb", "级别"}}};
    const QString levelTip = "高：系统管理员 /低：操作员";
    auto* tab = new RecordEditor{
        site.db,
        {.grid = grid,
         .navigator = "dataygxxb",
         .rows = [state] { return state->ygQuery; },
         .standOn = StandOn::LastRow,
         .fields = {{"gh", "工 号", textBox("txtyggh", 4)},
                    {"xm", "姓 名", textBox("txtygxm", 8)},
                    {"mm", "口 令", maskedPasswordBox(), {}, [](const Record&) { return passwordMask; }},
                    {"jb", "级 别", comboBox("cboygjb", {"低", highLevel}, levelTip), levelTip, {}, std::nullopt}}}};
    // These stay only while there is no employee to show.
    for (const auto& [name, text] : {std::pair{"txtyggh", "0000"}, {"txtygxm", "00000000"}, {"txtygmm", "0000"}})
        showText(tab->findChild<QWidget*>(name), text);
    QObject::connect(tab, &RecordEditor::rowShown, tab, [state, grid] { state->shownKey = grid->currentKey(); });

    tab->addInsert(
        {"cmdygAdd", "增 加", "增加员工", "add"},
        [&site, state](const Input& input) { addEmployee(site, input, state->ygQuery, state->shownKey); },
        "增加成功！");
    tab->addUpdate({"cmdygUpdate", "修 改", "修改确认", "edit"}, std::bind_front(updateEmployee, std::ref(site)),
                   "修改成功！");
    tab->addDelete({"cmdygDel", "删 除", "删除确认", "delete"}, "你确定要删除这个记录吗？",
                   std::bind_front(deleteEmployee, std::ref(site)));
    tab->addFilter({"cmdygSearch", "查 询", "仅对工号与姓名提供查询", "search"},
                   [state](const Input& input) { state->ygQuery = searchEmployees(input); });
    tab->addFilter({"SSCommand1", "刷 新", "刷新数据", "refresh"},
                   [state](const Input&) { state->ygQuery = employees.all(); });
    tab->addClear({"cmdygClear", "清 空", "清空工号、姓名等，以便输入查询内容或添加新记录", "clear"});
    return tab;
}

RecordEditor* departmentTab(Site& site) {
    auto* tab = new RecordEditor{
        site.db,
        {.grid =
             new DataGrid{"grdbmxxb", {{"bmh", "部门号", 1000}, {"bmmc", "部门名称", 1600}, {"Desc", "说明", 2800}}},
         .navigator = "databmxxb",
         .rows = [] { return departments.all(); },
         .fields = {{"bmh", "部门号:", textBox("txtbmh", 10)},
                    {"bmmc", "部门名称:", textBox("txtbmmc", 40)},
                    {"Desc", "说明:", textBox("txtbmdesc", 100)}}}};

    tab->addInsert({"cmdbmAdd", "增 加", "按上述数据添加新的部门号", "add"},
                   std::bind_front(addDepartment, std::ref(site)), "增加成功！");
    tab->addUpdate({"cmdbmUpdate", "修 改", "修改当前部门数据", "edit"},
                   std::bind_front(updateDepartment, std::ref(site)), "修改成功!");
    tab->addDelete({"cmdbmDel", "删 除", "删除当前部门数据", "delete"}, "你确定要删除这个记录吗?",
                   std::bind_front(deleteDepartment, std::ref(site)));
    tab->addClear({"cmdbmclear", "清 空", {}, "clear"});
    return tab;
}

RecordEditor* extensionTab(Site& site) {
    const auto fjQuery = std::make_shared<RowQuery>(extensions.all());
    QComboBox* department = comboBox("cbofjbmh", {}, "所属部门号");
    QComboBox* control = comboBox("cbofjkz", controlCodes, "计费类别");
    showText(control, controlCodes.last());
    auto* grid = new DataGrid{"grdfjxxb",
                              {{"fjh", "分机号", 1000},
                               {"xm", "姓名", 1600},
                               {"bmh", "部门号", 1000},
                               {"kz", "控制", 800, Qt::AlignHCenter},
                               {"mm", "密码"},
                               {"yzf", "月租费"},
                               {"zh", "账号"},
                               {"hotel_yj", "hotel_yj"},
                               {"hotel_rzrq", "hotel_rzrq"},
                               {"hotel_rzsj", "hotel_rzsj"}}};
    const auto rows = [&site, fjQuery, department] {
        refill(department, departmentNumbers(site.db));
        return *fjQuery;
    };
    auto* tab = new RecordEditor{site.db,
                                 {.grid = grid,
                                  .navigator = "datafjxxb",
                                  .rows = rows,
                                  .fields = {{"fjh", "分机号", textBox("txtfjfjh", 8, "分机号码")},
                                             {"xm", "姓  名", textBox("txtfjxm", 20, "分机姓名")},
                                             {"bmh", "部门号", department},
                                             {"kz", "控  制", control, {}, {}, controlCodes.last()},
                                             {"mm", "密  码", textBox("txtfjmm", 10, "漫游密码,需与交换机一致")},
                                             {"yzf", "月租费", textBox("txtfjyzf", 8, "月固定租金"), {}, {}, "0"}},
                                  .fieldsPerLine = 3}};
    // The box shows the code as the grid does; its list says what the codes mean.
    QObject::connect(tab, &RecordEditor::rowShown, control,
                     [control](const Record& row) { control->setEditText(row["kz"].text()); });

    tab->addInsert(
        {"cmdfjAdd", "添加", "按上述数据添加新分机", "add"},
        [&site, fjQuery](const Input& input) { addExtension(site, input, *fjQuery); }, "增加成功！");
    tab->addUpdate({"cmdfjUpdate", "修改", "修改当前分机信息", "edit"},
                   std::bind_front(updateExtension, std::ref(site)), "修改成功！");
    tab->addDelete({"cmdfjDel", "删除", "删除当前分机", "delete"}, "你确定要删除这个记录吗(该分机下可能仍有话费存在)？",
                   std::bind_front(deleteExtension, std::ref(site)));
    tab->addFilter(
        {"cmdfjSearch", "查询", "提供对分机号、姓名及部门号的查询", "search"},
        [fjQuery](const Input& input) { *fjQuery = searchExtensions(input); }, StandOn::LastRow);
    tab->addFilter({"cmdfjRefresh", "刷新", "刷新数据", "refresh"},
                   [fjQuery](const Input&) { *fjQuery = extensions.all(); });
    QObject::connect(tab->addClear({"cmdfjClear", "清空", "清空上述输入栏数据", "clear"}), &QPushButton::clicked,
                     department, [department] { showText(department, department->itemText(0)); });
    return tab;
}

}  // namespace phone::admin
