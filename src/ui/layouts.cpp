#include "ui/layouts.h"

#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "ui/look.h"

namespace phone::ui {
namespace {

QBoxLayout* filled(QBoxLayout* box, const std::vector<Item>& items) {
    box->setContentsMargins({});
    box->setSpacing(spacing);
    for (const Item& item : items) {
        if (item.widget) {
            box->addWidget(item.widget, item.growth);
        } else if (item.layout) {
            box->addLayout(item.layout, item.growth);
        } else {
            box->addStretch(item.growth);
        }
    }
    return box;
}

void collectStops(QWidget* widget, QWidgetList& stops);

void collectStops(QLayout* layout, QWidgetList& stops) {
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget()) collectStops(widget, stops);
        if (QLayout* nested = layout->itemAt(i)->layout()) collectStops(nested, stops);
    }
}

void collectStops(QWidget* widget, QWidgetList& stops) {
    if (widget->focusPolicy() & Qt::TabFocus) stops << widget;
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        stops.removeOne(tabs);
        stops << tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i) collectStops(tabs->widget(i), stops);
    } else if (widget->layout()) {
        collectStops(widget->layout(), stops);
    }
}

// A combo box or a date box takes Ctrl+Tab for itself, so a page is turned by a shortcut of the whole tab
// widget instead, whichever of its controls has the keyboard.
void turnPagesByKeyboard(QTabWidget* tabs) {
    // Two shortcuts for the same keys would cancel each other out.
    if (tabs->property("turnedByKeyboard").toBool()) return;
    tabs->setProperty("turnedByKeyboard", true);
    const auto turn = [tabs](int step) {
        for (int moved = 1; moved < tabs->count(); ++moved) {
            const int index = (tabs->currentIndex() + step * moved + tabs->count()) % tabs->count();
            if (tabs->isTabEnabled(index)) return tabs->setCurrentIndex(index);
        }
    };
    for (const auto& [keys, step] : {std::pair{QKeySequence{Qt::CTRL | Qt::Key_Tab}, 1},
                                     std::pair{QKeySequence{Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab}, -1},
                                     std::pair{QKeySequence{Qt::CTRL | Qt::SHIFT | Qt::Key_Tab}, -1}}) {
        auto* shortcut = new QShortcut{keys, tabs, [turn, step = step] { turn(step); }};
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    }
}

}  // namespace

Item grow(Item item, int share) {
    item.growth = share;
    return item;
}

QBoxLayout* column(const std::vector<Item>& items) {
    return filled(new QVBoxLayout, items);
}

QBoxLayout* row(const std::vector<Item>& items) {
    return filled(new QHBoxLayout, items);
}

QGridLayout* table(const std::vector<std::vector<Item>>& lines) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(spacing);
    grid->setVerticalSpacing(spacing - 2);
    for (int y = 0; y < std::ssize(lines); ++y) {
        for (int x = 0; x < std::ssize(lines[y]); ++x) {
            const Item& item = lines[y][x];
            if (item.widget) grid->addWidget(item.widget, y, x);
            if (item.layout) grid->addLayout(item.layout, y, x);
            if (item.growth > 0) grid->setColumnStretch(x, item.growth);
        }
    }
    return grid;
}

QGridLayout* form(const std::vector<Labelled>& fields, int perLine) {
    std::vector<std::vector<Item>> lines;
    for (int i = 0; const Labelled& field : fields) {
        if (i % perLine == 0) lines.emplace_back();
        auto* caption = new QLabel{field.caption};
        caption->setToolTip(field.tip);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A caption belongs to the box on its right, so it keeps its distance from the one on its left.
        if (i++ % perLine > 0) caption->setContentsMargins(spacing, 0, 0, 0);
        if (field.item.widget) field.item.widget->setAccessibleName(field.caption);
        lines.back().insert(lines.back().end(), {caption, grow(field.item)});
    }
    return table(lines);
}

QGroupBox* group(const QString& title, QLayout* content) {
    auto* box = new QGroupBox{title};
    box->setProperty("titled", !title.isEmpty());
    content->setContentsMargins(spacing + 2, spacing, spacing + 2, spacing);
    box->setLayout(content);
    return box;
}

QWidget* page(QLayout* content) {
    auto* widget = new QWidget;
    content->setContentsMargins(margin, margin, margin, margin);
    widget->setLayout(content);
    return widget;
}

QWidget* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

void setTabOrderByLayout(QWidget* window) {
    QWidgetList stops;
    collectStops(window, stops);
    for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) turnPagesByKeyboard(tabs);
}

}  // namespace phone::ui
