// The live call log of the main window, with its count and position.
#pragma once

#include "core/site.h"
#include "ui/data_grid.h"

namespace phone {

class CallLogView : public QWidget {
public:
    explicit CallLogView(Site& site);

    // Shows the log afresh, from the newest call on, in the colours and size of the display files.
    void displayLshdb();

private:
    void applyDisplaySettings();

    Site& site_;
    ui::DataGrid* grid_;
    QLabel* count_;
};

}  // namespace phone
