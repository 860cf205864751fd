// The print preview of a report: pages through it, zooms, and prints through the system's print dialog.
#pragma once

#include <QComboBox>
#include <QScrollArea>
#include <QSpinBox>

#include "ui/dialog.h"
#include "ui/print/report.h"

namespace phone::ui {

class SheetView;

class PreviewWindow : public Dialog {
public:
    PreviewWindow(QWidget* parent, const Report& report);

    const Report& report() const { return report_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void print();

    const Report& report_;
    SheetView* sheet_;
    QScrollArea* desk_;
    QSpinBox* page_;
};

}  // namespace phone::ui
