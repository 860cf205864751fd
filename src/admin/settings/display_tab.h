// The tab "其他设置": the colours and the font size of the main window's call log.
#pragma once

#include <QWidget>

#include "core/display_settings.h"

namespace phone::admin {

class DisplayTab : public QWidget {
public:
    explicit DisplayTab(const ProgramFolder& folder);

private:
    void chooseColour(DisplaySettings::Colour which);
    void chooseFontSize();
    void restoreDefaults();

    DisplaySettings settings_;
};

}  // namespace phone::admin
