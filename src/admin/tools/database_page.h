// The page "数据库操作": backing up old calls, compacting the database and emptying it.
#pragma once

#include <QWidget>

#include "admin/tools/backup.h"
#include "platform/slices.h"
#include "ui/controls.h"

namespace phone::admin {

class DatabasePage : public QWidget {
    Q_OBJECT

public:
    explicit DatabasePage(Site& site);

    bool isBackingUp() const { return backup_.has_value(); }

signals:
    void runLogChanged();

private:
    void startBackup();
    bool continueBackup();
    void endBackup();
    void showBusy(bool busy);
    void compact();
    void empty();

    Site& site_;
    QDateEdit* before_;
    QProgressBar* progress_;
    std::optional<Backup> backup_;
    Slices slices_;
};

}  // namespace phone::admin
