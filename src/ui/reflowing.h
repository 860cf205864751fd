// Arrangements that take fewer controls to a line where the window is too narrow for them, such as on the least screen
// the program starts on, and stand as the plain row or form would wherever there is room.
#pragma once

#include <QLayout>
#include <QSpacerItem>
#include <QWidgetItem>

#include <memory>
#include <vector>

#include "ui/layouts.h"

class QBoxLayout;
class QGridLayout;

namespace phone::ui {

// What both arrangements do with the controls and layouts that they hold: `Entry` keeps one in its `item`.
template <class Entry>
class KeepingLayout : public QLayout {
public:
    ~KeepingLayout() override {
        for (const Entry& entry : entries_) delete entry.item;
    }

    void addItem(QLayoutItem* item) override {
        entries_.push_back(Entry{item});
        invalidate();
    }
    int count() const override { return static_cast<int>(entries_.size()); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < count() ? entries_[index].item : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count()) return nullptr;
        QLayoutItem* taken = entries_[index].item;
        entries_.erase(entries_.begin() + index);
        invalidate();
        return taken;
    }
    bool hasHeightForWidth() const override { return true; }

protected:
    // Makes the control or layout a child of this one; an empty item is free space.
    QLayoutItem* adopt(const Item& item) {
        if (item.widget) {
            addChildWidget(item.widget);
            return new QWidgetItem{item.widget};
        }
        if (item.layout) {
            addChildLayout(item.layout);
            return item.layout;
        }
        return new QSpacerItem{0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum};
    }

    std::vector<Entry> entries_;
};

struct WrappedPart {
    QLayoutItem* item;
    int growth = 0;
    int piece = 0;
};

class WrappingRow : public KeepingLayout<WrappedPart> {
public:
    // A line breaks only between two pieces. Free space at the head of a piece stays with it on its new line.
    explicit WrappingRow(const std::vector<std::vector<Item>>& pieces);

    void addItem(QLayoutItem* item) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    using Lines = std::vector<std::unique_ptr<QBoxLayout>>;

    // The first piece of each line at that width.
    std::vector<int> breaks(int width) const;
    // Each line as a plain row of stand-ins for the parts on it.
    Lines lines(const std::vector<int>& breaks) const;
    int pieceCount() const;
    int widthOf(int firstPiece, int endPiece, QSize (QLayoutItem::*measure)() const) const;
};

// Pieces that go on to further lines one by one where the width is short; see WrappingRow.
WrappingRow* wrappingRow(const std::vector<std::vector<Item>>& pieces);

// Caption and box by turns.
struct FormPart {
    QLayoutItem* item;
};

// Captions beside their boxes, as form() puts them, `perLine` to a line where there is room and one fewer where not.
class ReflowingForm : public KeepingLayout<FormPart> {
public:
    ReflowingForm(const std::vector<Labelled>& fields, int perLine);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    int perLine_;

    std::unique_ptr<QGridLayout> grid(int perLine) const;
    int perLineAt(int width) const;
};

}  // namespace phone::ui
