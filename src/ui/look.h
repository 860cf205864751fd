// The one look of all windows: font, colours, margins, and Qt's own texts in Chinese.
#pragma once

#include <QColor>

class QApplication;

namespace phone::ui {

inline constexpr int margin = 14;   // between a window's edge and its content
inline constexpr int spacing = 10;  // between controls

inline constexpr QColor accentColor{0x1f, 0x66, 0xc1};
inline constexpr QColor textColor{0x1f, 0x29, 0x37};

void applyLook(QApplication& application);

}  // namespace phone::ui
