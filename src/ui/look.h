// The one look of all windows: font, colours, margins, and Qt's own texts in Chinese.
#pragma once

#include <QColor>
#include <QSize>

class QApplication;

namespace phone::ui {

inline constexpr int margin = 14;   // between a window's edge and its content
inline constexpr int spacing = 10;  // between controls

// What a title bar and borders add to a window.
inline constexpr QSize windowFrame{8, 40};

inline constexpr QColor accentColor{0x1f, 0x66, 0xc1};
inline constexpr QColor textColor{0x1f, 0x29, 0x37};

void applyLook(QApplication& application);

}  // namespace phone::ui
