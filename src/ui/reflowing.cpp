#include "ui/reflowing.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include "ui/look.h"

namespace phone::ui {
namespace {

// Stands in a line for an item that the arrangement keeps, so that each line is laid out exactly as a row or a grid
// would lay it out. `lead` is room kept free on its left.
class StandIn : public QLayoutItem {
public:
    explicit StandIn(QLayoutItem* item, int lead = 0) : QLayoutItem{item->alignment()}, item_{item}, lead_{lead} {}

    QSize sizeHint() const override { return item_->sizeHint() + QSize{lead_, 0}; }
    QSize minimumSize() const override { return item_->minimumSize() + QSize{lead_, 0}; }
    QSize maximumSize() const override { return item_->maximumSize(); }
    Qt::Orientations expandingDirections() const override { return item_->expandingDirections(); }
    bool isEmpty() const override { return item_->isEmpty(); }
    bool hasHeightForWidth() const override { return item_->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return item_->heightForWidth(width - lead_); }
    void setGeometry(const QRect& rect) override { item_->setGeometry(rect.adjusted(lead_, 0, 0, 0)); }
    QRect geometry() const override { return item_->geometry().adjusted(-lead_, 0, 0, 0); }
    QSizePolicy::ControlTypes controlTypes() const override { return item_->controlTypes(); }

private:
    QLayoutItem* item_;
    int lead_;
};

}  // namespace

WrappingRow::WrappingRow(const std::vector<std::vector<Item>>& pieces) {
    setContentsMargins({});
    setSpacing(ui::spacing);
    for (int piece = 0; const auto& items : pieces) {
        for (const Item& item : items) entries_.push_back({adopt(item), item.growth, piece});
        ++piece;
    }
}

void WrappingRow::addItem(QLayoutItem* item) {
    entries_.push_back({item, 0, pieceCount()});
    invalidate();
}

int WrappingRow::pieceCount() const {
    return entries_.empty() ? 0 : entries_.back().piece + 1;
}

int WrappingRow::widthOf(int firstPiece, int endPiece, QSize (QLayoutItem::*measure)() const) const {
    int width = 0;
    bool first = true;
    for (const WrappedPart& part : entries_) {
        if (part.piece < firstPiece || part.piece >= endPiece || part.item->isEmpty()) continue;
        width += (part.item->*measure)().width() + (first ? 0 : spacing());
        first = false;
    }
    return width;
}

std::vector<int> WrappingRow::breaks(int width) const {
    std::vector<int> firsts{0};
    for (int piece = 1; piece < pieceCount(); ++piece) {
        // As long as the pieces fit at their least widths, they share the line as a plain row would share it.
        if (widthOf(firsts.back(), piece + 1, &QLayoutItem::minimumSize) > width) firsts.push_back(piece);
    }
    return firsts;
}

WrappingRow::Lines WrappingRow::lines(const std::vector<int>& breaks) const {
    Lines made;
    for (std::size_t line = 0; line < breaks.size(); ++line) {
        const int end = line + 1 < breaks.size() ? breaks[line + 1] : pieceCount();
        QBoxLayout* row = made.emplace_back(std::make_unique<QHBoxLayout>()).get();
        row->setContentsMargins({});
        row->setSpacing(spacing());
        bool grows = false;
        for (const WrappedPart& part : entries_) {
            if (part.piece < breaks[line] || part.piece >= end) continue;
            row->addItem(new StandIn{part.item});
            row->setStretch(row->count() - 1, part.growth);
            grows = grows || part.growth > 0;
        }
        // A line that was the head of a longer one keeps its controls where they stood.
        if (!grows) row->addStretch();
    }
    return made;
}

QSize WrappingRow::sizeHint() const {
    const Lines one = lines({0});
    return one.front()->sizeHint().grownBy(contentsMargins());
}

QSize WrappingRow::minimumSize() const {
    int width = 0;
    for (int piece = 0; piece < pieceCount(); ++piece)
        width = std::max(width, widthOf(piece, piece + 1, &QLayoutItem::minimumSize));
    width += contentsMargins().left() + contentsMargins().right();
    // A window without room for its rows would squeeze them together, so the least height is the one on most lines.
    return {width, heightForWidth(width)};
}

Qt::Orientations WrappingRow::expandingDirections() const {
    Qt::Orientations directions;
    for (const WrappedPart& part : entries_) directions |= part.item->expandingDirections();
    return directions;
}

int WrappingRow::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    int height = margins.top() + margins.bottom();
    bool first = true;
    for (const auto& line : lines(breaks(width - margins.left() - margins.right()))) {
        if (line->isEmpty()) continue;
        height += (first ? 0 : spacing()) + line->sizeHint().height();
        first = false;
    }
    return height;
}

void WrappingRow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect inside = rect.marginsRemoved(contentsMargins());
    int top = inside.top();
    for (const auto& line : lines(breaks(inside.width()))) {
        if (line->isEmpty()) continue;
        const int height = line->sizeHint().height();
        line->setGeometry({inside.left(), top, inside.width(), height});
        top += height + spacing();
    }
}

WrappingRow* wrappingRow(const std::vector<std::vector<Item>>& pieces) {
    return new WrappingRow{pieces};
}

ReflowingForm::ReflowingForm(const std::vector<Labelled>& fields, int perLine) : perLine_{std::max(perLine, 1)} {
    setContentsMargins({});
    for (const Labelled& field : fields) {
        auto* caption = new QLabel{field.caption};
        caption->setToolTip(field.tip);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (field.item.widget) field.item.widget->setAccessibleName(field.caption);
        entries_.push_back({adopt(caption)});
        entries_.push_back({adopt(field.item)});
    }
}

std::unique_ptr<QGridLayout> ReflowingForm::grid(int perLine) const {
    auto made = std::make_unique<QGridLayout>();
    made->setContentsMargins({});
    made->setHorizontalSpacing(ui::spacing);
    made->setVerticalSpacing(ui::spacing - 2);
    for (int i = 0; i < count(); ++i) {
        const int field = i / 2;
        const int line = field / perLine;
        const int place = field % perLine;
        // A caption belongs to the box on its right, so it keeps its distance from the one on its left.
        const bool caption = i % 2 == 0;
        made->addItem(new StandIn{entries_[i].item, caption && place > 0 ? ui::spacing : 0}, line,
                      2 * place + (caption ? 0 : 1));
        if (!caption) made->setColumnStretch(2 * place + 1, 1);
    }
    return made;
}

int ReflowingForm::perLineAt(int width) const {
    if (perLine_ == 1 || sizeHint().width() <= width) return perLine_;
    return perLine_ - 1;
}

QSize ReflowingForm::sizeHint() const {
    return grid(perLine_)->sizeHint().grownBy(contentsMargins());
}

QSize ReflowingForm::minimumSize() const {
    return grid(std::max(perLine_ - 1, 1))->minimumSize().grownBy(contentsMargins());
}

Qt::Orientations ReflowingForm::expandingDirections() const {
    return grid(perLine_)->expandingDirections();
}

int ReflowingForm::heightForWidth(int width) const {
    return grid(perLineAt(width))->sizeHint().grownBy(contentsMargins()).height();
}

void ReflowingForm::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    grid(perLineAt(rect.width()))->setGeometry(rect.marginsRemoved(contentsMargins()));
}

}  // namespace phone::ui
