#include "ui/data_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>
#include <numeric>

#include "ui/controls.h"
#include "ui/format.h"
#include "ui/icons.h"
#include "ui/layouts.h"

namespace phone::ui {
namespace {

// What the look puts around a text, with a pixel to spare: a caption has its padding and a rule, a cell its padding
// and the style's margins for the text.
constexpr int captionPadding = 2 * 4 + 1 + 1;
constexpr int cellPadding = 2 * 3 + 2 * 3 + 1;

// The text is laid out in fractions of a pixel, and one that is a fraction wider than its cell is cut short, so that a
// rate or a start time that only just fits would read "0.…" or "09:15:…".
int widthFor(const QString& text, const QFontMetricsF& font, int padding) {
    constexpr int widest = 360;
    return std::min(static_cast<int>(std::ceil(font.horizontalAdvance(text))) + padding, widest);
}

}  // namespace

class GridModel : public QAbstractTableModel {
public:
    GridModel(QObject* parent, std::vector<Column> described)
        : QAbstractTableModel{parent}, columns{std::move(described)} {}

    void setRows(std::unique_ptr<RowSet> newRows) {
        beginResetModel();
        rows = std::move(newRows);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return rows && !parent.isValid() ? rows->size() : 0; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        if (role == Qt::DisplayRole) return columns.at(section).caption;
        if (role != Qt::TextAlignmentRole) return {};
        // A caption stands over its values; over none yet, where its column puts them, or else on the left.
        if (rowCount() > 0) return data(index(0, section), role);
        const Qt::Alignment alignment = columns.at(section).alignment;
        return ((alignment ? alignment : Qt::AlignLeft) | Qt::AlignVCenter).toInt();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole)) return {};
        const Column& column = columns.at(index.column());
        try {
            const auto row = rows->at(index.row());
            if (!row) return {};
            const Value& value = (*row)[column.field];
            if (role == Qt::DisplayRole) return formatValue(value, column.format);
            const Qt::Alignment general = value.isText() || value.isNull() ? Qt::AlignLeft : Qt::AlignRight;
            return ((column.alignment ? column.alignment : general) | Qt::AlignVCenter).toInt();
        } catch (const Failure&) {
            // No box can be shown in the middle of painting, and an empty cell would pass for an empty value.
            return role == Qt::DisplayRole ? QVariant{"读取失败"} : QVariant{};
        }
    }

    std::vector<Column> columns;
    std::unique_ptr<RowSet> rows;
};

DataGrid::DataGrid(const QString& name, std::vector<Column> columns) : model_{new GridModel{this, std::move(columns)}} {
    setObjectName(name);
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    // The widths are measured here; the header's own floor would push the last column out of view.
    horizontalHeader()->setMinimumSectionSize(8);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { resizedByOperator_ |= !spreading_; });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { widenForRowsFrom(std::max(0, rowAt(0))); });
    measureColumns();
}

void DataGrid::showRows(Database& db, RowQuery query, StandOn standOn) {
    setRows(std::make_unique<RowSet>(db, std::move(query)), standOn);
}

void DataGrid::clearRows() {
    setRows({}, StandOn::FirstRow);
}

void DataGrid::setCaption(const QString& field, const QString& caption) {
    for (Column& column : model_->columns) {
        if (column.field == field) column.caption = caption;
    }
    emit model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
}

void DataGrid::setColours(std::optional<QColor> back, std::optional<QColor> text) {
    if (back) backStyle_ = QString{"background: %1; alternate-background-color: %1;"}.arg(back->name());
    if (text) textStyle_ = QString{"color: %1;"}.arg(text->name());
    const QString sheet = "QTableView {" + backStyle_ + textStyle_ + '}';
    if (sheet != styleSheet()) setStyleSheet(sheet);
}

int DataGrid::rowCount() const {
    return model_->rowCount();
}

std::optional<Record> DataGrid::currentRecord() const {
    return currentIndex().isValid() ? model_->rows->at(currentIndex().row()) : std::nullopt;
}

std::optional<qint64> DataGrid::currentKey() const {
    return currentIndex().isValid() ? model_->rows->key(currentIndex().row()) : std::nullopt;
}

QWidget* DataGrid::navigator(const QString& name) {
    const auto step = [this](const QString& picture, const QString& tip, std::function<int()> target) {
        auto* arrow = named({}, new QToolButton, tip);
        arrow->setIcon(icon(picture));
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, [this, target = std::move(target)] { goToRow(target()); });
        return arrow;
    };
    QLabel* position = label({}, name);
    position->setAlignment(Qt::AlignCenter);
    position->setMinimumWidth(72);
    // Without a current row the place is given as -1, as sites have always read it: "-1/0" is an empty grid.
    const auto showPosition = [this, position] {
        const int row = currentIndex().row();
        position->setText(QString{"%1/%2"}.arg(row < 0 ? -1 : row + 1).arg(rowCount()));
    };
    connect(this, &DataGrid::currentRowChanged, position, showPosition);
    showPosition();

    auto* strip = new QWidget;
    strip->setLayout(row({step("first", "第一条", [] { return 0; }),
                          step("previous", "上一条", [this] { return currentIndex().row() - 1; }), position,
                          step("next", "下一条", [this] { return currentIndex().row() + 1; }),
                          step("last", "最后一条", [this] { return rowCount() - 1; })}));
    strip->layout()->setSpacing(2);
    strip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return strip;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    emit currentRowChanged();
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    spreadColumns();
}

void DataGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) measureColumns();
}

void DataGrid::setRows(std::unique_ptr<RowSet> rows, StandOn standOn) {
    {
        const QScopedValueRollback ours{spreading_, true};
        model_->setRows(std::move(rows));
    }
    measureColumns();
    if (rowCount() == 0) {
        emit currentRowChanged();
    } else {
        goToRow(standOn == StandOn::FirstRow ? 0 : rowCount() - 1);
    }
}

void DataGrid::goToRow(int row) {
    if (row >= 0 && row < rowCount()) setCurrentIndex(model_->index(row, std::max(0, columnAt(0))));
}

void DataGrid::measureColumns() {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    neededWidths_.clear();
    for (const Column& column : model_->columns) {
        neededWidths_.push_back(widthFor(column.caption, QFontMetricsF{horizontalHeader()->font()}, captionPadding));
    }
    widenForRowsFrom(0);
}

// A long number or a large amount far down the rows is not cut off when it scrolls into view.
void DataGrid::widenForRowsFrom(int first) {
    constexpr int sampledRows = 40;
    const QFontMetricsF cellFont{font()};
    for (int y = first; y < std::min(first + sampledRows, rowCount()); ++y) {
        for (int x = 0; int& width : neededWidths_) {
            width = std::max(width, widthFor(model_->index(y, x++).data().toString(), cellFont, cellPadding));
        }
    }
    spreadColumns();
}

// Every column gets what it needs, and the room that is left over is shared out by the described widths.
void DataGrid::spreadColumns() {
    const QScopedValueRollback ours{spreading_, true};
    int spare = std::max(0, viewport()->width() - std::reduce(neededWidths_.begin(), neededWidths_.end()));
    int twips = 0;
    for (const Column& column : model_->columns) twips += column.twips;
    for (int x = 0; x < std::ssize(neededWidths_) && !resizedByOperator_; ++x) {
        const int share = spare * model_->columns[x].twips / std::max(1, twips);
        setColumnWidth(x, neededWidths_[x] + share);
        spare -= share;
        twips -= model_->columns[x].twips;
    }
}

}  // namespace phone::ui
