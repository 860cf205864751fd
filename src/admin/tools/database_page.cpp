#include "admin/tools/database_page.h"

#include <QGuiApplication>
#include <QScopeGuard>

#include "admin/tools/upkeep.h"
#include "ui/layouts.h"
#include "ui/messages.h"

namespace phone::admin {
namespace {

using namespace ui;

constexpr int daysKept = 60;

bool attemptWithHourglass(QWidget* parent, const std::function<void()>& action) {
    return attempt(parent, [&] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard(QGuiApplication::restoreOverrideCursor);
        action();
    });
}

QWidget* explanation(const QString& name, const std::vector<Item>& content) {
    return named(name, group("说明", column(content)));
}

}  // namespace

DatabasePage::DatabasePage(Site& site)
    : site_{site},
      before_{datePicker("dtbakdate", site.clock.today().addDays(-daysKept))},
      progress_{progressBar("ProgressBardelelshd")} {
    QPushButton* backUp = button({"cmdbak", "确 定", "确认删除", "save"}, [this] { startBackup(); });
    QPushButton* compress = button({"cmdcompress", "压缩/修复数据库", {}, "database"}, [this] { compact(); });
    QPushButton* reset = button({"cmdInit", "系统初始化", "系统初始化", "clear"}, [this] { empty(); });
    before_->setMinimumWidth(130);
    setLayout(column({
        row({label("备份", "Label1"), before_, label("前的数据", "Label2"), backUp, stretch}),
        explanation("SSFrame3", {note("删除流水话单表中的记录，并备份到文件中", "Label3"), progress_}),
        stretch,
        row({compress, stretch}),
        explanation({}, {note("收回已删除记录所占的空间并重建索引，完成后本系统自动关闭")}),
        stretch,
        row({reset, stretch}),
        explanation({}, {note("清空数据（除分机、部门、费率、系统数据外）")}),
    }));
}

void DatabasePage::startBackup() {
    if (isBackingUp() || !confirm(this, "你确认要做备份与删除吗?", "警告")) return;
    if (!attempt(this, [this] { backup_.emplace(site_, before_->date()); })) return;
    showBusy(true);
    slices_.start({
        .step = [this] { return continueBackup(); },
        .done =
            [this] {
                const QString fileName = backup_->fileName();
                endBackup();
                showBox(this, QMessageBox::Warning, "完成", "备份/删除完毕！\r备份文件名：" + fileName);
            },
        .failed =
            [this](const Failure& failure) {
                const QString outcome = QString{"已有 %1 条话单移入 %2，其余仍在流水话单表中。"}
                                            .arg(backup_->moved())
                                            .arg(backup_->fileName());
                endBackup();
                showError(this, "备份已中止：" + failure.text() + '\n' + outcome);
            },
    });
}

bool DatabasePage::continueBackup() {
    const bool more = backup_->step();
    // A bar that runs from 0 to 0 would swing to and fro.
    progress_->setMaximum(std::max(1, backup_->selected()));
    progress_->setValue(backup_->moved());
    return more;
}

void DatabasePage::endBackup() {
    backup_.reset();
    progress_->setValue(0);
    showBusy(false);
    emit runLogChanged();
    emit site_.callLogChanged();
}

// None of the three may pull the calls away from under a backup.
void DatabasePage::showBusy(bool busy) {
    for (QPushButton* command : findChildren<QPushButton*>()) command->setEnabled(!busy);
    busy ? window()->setCursor(Qt::BusyCursor) : window()->unsetCursor();
}

void DatabasePage::compact() {
    if (!confirm(this, "压缩/修复数据库时要关闭话费系统，为保证数据的安全，在操作前最好时备份数据库，继续吗?", "注意"))
        return;
    if (attemptWithHourglass(this, [this] { compactAccountDatabase(site_); })) emit site_.exitRequested();
}

void DatabasePage::empty() {
    if (!confirm(this, "该操作会将所有的话单记录删除，你确认吗?", "警告")) return;
    if (!attemptWithHourglass(this, [this] { initialise(site_); })) return;
    emit runLogChanged();
    emit site_.callLogChanged();
    showSuccess(this, "初始化完成！");
}

}  // namespace phone::admin
