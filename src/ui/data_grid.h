// A read-only grid over the rows of a query, described by a table of columns. Only the rows in view are loaded.
#pragma once

#include <QLabel>
#include <QTableView>

#include <memory>

#include "platform/row_set.h"

namespace phone::ui {

struct Column {
    QString field;
    QString caption;
    int twips = 1000;         // gives the proportions; a column is never narrower than its caption and usual content
    Qt::Alignment alignment;  // by default text goes to the left and numbers to the right
    QString format;           // see formatValue
};

class GridModel;

class DataGrid : public QTableView {
    Q_OBJECT

public:
    enum class StandOn { FirstRow, LastRow };

    DataGrid(const QString& name, std::vector<Column> columns);

    // Throws a Failure, and goes on showing the old rows, when the query cannot be run.
    void showRows(Database& db, RowQuery query, StandOn standOn = StandOn::FirstRow);
    void clearRows();

    void setCaption(const QString& field, const QString& caption);
    // Nothing leaves that colour as it is.
    void setColours(std::optional<QColor> back, std::optional<QColor> text);

    int rowCount() const;
    // Nothing while there is no current row.
    std::optional<Record> currentRecord() const;
    std::optional<qint64> currentKey() const;

    // A strip, for the caller to place, with buttons that move through the rows and a label "3/120" named `name`.
    QWidget* navigator(const QString& name);

signals:
    // Also after new rows are shown, even when there are none.
    void currentRowChanged();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setRows(std::unique_ptr<RowSet> rows, StandOn standOn);
    void goToRow(int row);
    void measureColumns();
    void widenForRowsFrom(int first);
    void spreadColumns();

    GridModel* model_;
    QString backStyle_;
    QString textStyle_;
    std::vector<int> neededWidths_;
    bool resizedByOperator_ = false;
    bool spreading_ = false;
};

}  // namespace phone::ui
