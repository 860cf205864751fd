// The window in which an administrator keeps everything that prices a call. A change holds from the next call on.
#pragma once

#include "core/site.h"
#include "ui/dialog.h"

namespace phone::rates {

class ImportPanel;
class RateTab;

class RateWindow : public ui::Dialog {
public:
    RateWindow(QWidget* parent, Site& site);

    // Does nothing during an import, whose outcome the operator must get to see.
    void reject() override;

private:
    void openBatchChange();

    Site& site_;
    RateTab* domestic_;
    RateTab* international_;
    ImportPanel* import_;
};

}  // namespace phone::rates
