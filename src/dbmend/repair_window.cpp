#include "dbmend/repair_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "dbmend/repair.h"
#include "platform/failure.h"

namespace phone::dbmend {

RepairWindow::RepairWindow()
    : QDialog{nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint} {
    setObjectName("frmRepair");
    setWindowTitle("压缩/修复数据库");

    auto* warning = new QLabel{"请确认计费软件已经关闭！"};
    warning->setObjectName("Label1");
    warning->setProperty("role", "warning");
    auto* start = new QPushButton{"压缩/修复数据库"};
    start->setObjectName("Command1");
    start->setProperty("primary", true);
    connect(start, &QPushButton::clicked, this, &RepairWindow::runRepair);

    auto* content = new QVBoxLayout{this};
    content->setContentsMargins(48, 22, 48, 24);
    content->setSpacing(18);
    content->setSizeConstraint(QLayout::SetFixedSize);
    content->addWidget(warning, 0, Qt::AlignHCenter);
    content->addWidget(start, 0, Qt::AlignHCenter);
}

void RepairWindow::runRepair() {
    const QString question = "压缩/修复数据库时要关闭话费系统，为保证数据的安全，在操作前最好时备份数据库，继续吗？";
    if (QMessageBox::question(this, "注意", question, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) return;
    try {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard(QGuiApplication::restoreOverrideCursor);
        repair(ProgramFolder::standard(), SystemClock{});
        accept();
    } catch (const Failure& failure) {
        QMessageBox::critical(this, "错误", failure.text());
    }
}

}  // namespace phone::dbmend
