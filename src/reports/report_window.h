// What the report windows have in common: a title, a grid over a working table, and the buttons that print and close.
#pragma once

#include "core/site.h"
#include "reports/grid_parts.h"
#include "ui/dialog.h"
#include "ui/layouts.h"
#include "ui/print/report.h"

namespace phone::reports {

class ReportWindow : public ui::Dialog {
public:
    struct Description {
        QString name;
        QString caption;
        QString title;
        QString grid;  // its object name
        GridColumns columns;
        RowQuery command;
        ui::report::Layout layout;
        QSize size;
        QString printButton = "SSCommand1";
        QString closeTip;
    };

protected:
    ReportWindow(QWidget* parent, Site& site, Description description);

    struct Extras {
        QLayout* aboveGrid = nullptr;
        QWidget* belowGrid = nullptr;
        std::vector<ui::Item> controls;  // in the row of the buttons
    };
    void arrange(const Extras& extras);

    // The buttons "确定" and "复原", for a window that can narrow its rows and widen them again.
    std::vector<ui::Item> withFilterButtons(std::vector<ui::Item> controls, std::function<void()> narrow,
                                            std::function<void()> widen);

    // Shows what the working table holds now. The printout gets these captions.
    void showRows(ui::Report::Captions captions = {});

    Site& site_;

private:
    const Description description_;
    ui::DataGrid* grid_;
    ui::Report::Captions captions_;
};

}  // namespace phone::reports
