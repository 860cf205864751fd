// The window that gives many long-distance rows the same rates and periods at once.
#pragma once

#include <QButtonGroup>

#include "rates/rules/batch_change.h"
#include "ui/controls.h"
#include "ui/dialog.h"

namespace phone::rates {

class BatchWindow : public ui::Dialog {
public:
    // `changed` is called after every change; the window stays open.
    BatchWindow(QWidget* parent, Site& site, const std::function<void()>& changed);

private:
    struct PairBoxes {
        QCheckBox* ticked;
        QLineEdit* rate;
        QLineEdit* period;
    };

    QLayout* pairLines();
    QLayout* numberOptions();
    BatchChange entered() const;

    std::vector<PairBoxes> pairs_;
    QButtonGroup numbers_;
    QLineEdit* codeStart_;
    QComboBox* company_;
};

}  // namespace phone::rates
