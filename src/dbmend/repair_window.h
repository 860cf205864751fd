// The one window of dbmend. It closes after a repair that succeeded.
#pragma once

#include <QDialog>

namespace phone::dbmend {

class RepairWindow : public QDialog {
public:
    RepairWindow();

private:
    void runRepair();
};

}  // namespace phone::dbmend
