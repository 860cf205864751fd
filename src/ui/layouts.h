// Layout code that nests the way the screen does:
//
//   column({row({label("月份:"), month, stretch}), grow(grid), row({stretch, print, close})})
#pragma once

#include <QGroupBox>
#include <QLayout>

#include <vector>

namespace phone::ui {

// A widget, a layout, or free space.
struct Item {
    Item() = default;
    Item(QWidget* control) : widget{control} {}
    Item(QLayout* nested) : layout{nested} {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int growth = 0;
};

// The item takes the room that is left, in proportion to `share`.
Item grow(Item item, int share = 1);
inline const Item stretch = grow({});

QBoxLayout* column(const std::vector<Item>& items);
QBoxLayout* row(const std::vector<Item>& items);
// Cells in lines; `{}` leaves one empty, and a cell that grows widens its column.
QGridLayout* table(const std::vector<std::vector<Item>>& lines);

struct Labelled {
    QString caption;
    Item item;
    QString tip;  // of the caption
};
// Captions beside their boxes, filled line by line.
QGridLayout* form(const std::vector<Labelled>& fields, int perLine = 1);

// A white card; the title may be empty.
QGroupBox* group(const QString& title, QLayout* content);
// A widget with the standard margins, such as the page of a tab.
QWidget* page(QLayout* content);
// The content scrolls where the window is too short for all of it, and looks as it would alone where it is not.
QWidget* scrolling(QWidget* content);

// Makes the Tab key visit the controls in the order in which the layouts hold them, and Ctrl+Tab and
// Ctrl+Shift+Tab turn the pages of a tab widget from any of its controls.
void setTabOrderByLayout(QWidget* window);

}  // namespace phone::ui
