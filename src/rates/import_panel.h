// Replaces the chosen rate table from the supplier's rate database, while calls go on being captured.
#pragma once

#include <QButtonGroup>
#include <QProgressBar>

#include "platform/slices.h"
#include "rates/rules/rate_import.h"

namespace phone::rates {

class ImportPanel : public QWidget {
    Q_OBJECT

public:
    explicit ImportPanel(Site& site);

    bool isRunning() const { return slices_.isRunning(); }

signals:
    void runningChanged(bool running);
    void imported();

private:
    void start();
    bool step();
    void end();

    Site& site_;
    QButtonGroup options_;
    QProgressBar* progress_;
    std::optional<RateImport> import_;
    Slices slices_;
};

}  // namespace phone::rates
