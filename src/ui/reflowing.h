// Arrangements that take fewer controls to a line where the window is too narrow for them, such as on the least screen
// the program starts on, and stand as the plain row or form would wherever there is room.
#pragma once

#include <QLayout>

#include <memory>
#include <vector>

#include "ui/layouts.h"

class QBoxLayout;
class QGridLayout;

namespace phone::ui {

class WrappingRow : public QLayout {
public:
    // A line breaks only between two pieces. Free space at the head of a piece stays with it on its new line.
    explicit WrappingRow(const std::vector<std::vector<Item>>& pieces);
    ~WrappingRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Part {
        QLayoutItem* item;
        int growth;
        int piece;
    };
    using Lines = std::vector<std::unique_ptr<QBoxLayout>>;

    // The first piece of each line at that width.
    std::vector<int> breaks(int width) const;
    // Each line as a plain row of stand-ins for the parts on it.
    Lines lines(const std::vector<int>& breaks) const;
    int pieceCount() const;
    int widthOf(int firstPiece, int endPiece, QSize (QLayoutItem::*measure)() const) const;

    std::vector<Part> parts_;
};

// Pieces that go on to further lines one by one where the width is short; see WrappingRow.
WrappingRow* wrappingRow(const std::vector<std::vector<Item>>& pieces);

// Captions beside their boxes, as form() puts them, `perLine` to a line where there is room and one fewer where not.
class ReflowingForm : public QLayout {
public:
    ReflowingForm(const std::vector<Labelled>& fields, int perLine);
    ~ReflowingForm() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // Caption and box by turns.
    std::vector<QLayoutItem*> items_;
    int perLine_;

    std::unique_ptr<QGridLayout> grid(int perLine) const;
    int perLineAt(int width) const;
};

}  // namespace phone::ui
