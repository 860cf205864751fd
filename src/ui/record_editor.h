// A grid, the boxes that show its current row, and the buttons that act on them. Every tab that keeps a table
// describes itself to one of these; the checks and the statements are the operations that it hands in.
#pragma once

#include <QBoxLayout>
#include <QWidget>

#include "platform/input.h"
#include "ui/controls.h"
#include "ui/data_grid.h"

namespace phone::ui {

class RecordEditor : public QWidget {
    Q_OBJECT

public:
    struct Field {
        QString column;  // the box's text goes into the Input under this name
        QString caption;
        QWidget* box;
        QString tip;  // of the caption
        // What the box shows for a row; by default the column's value, and nothing for a Null.
        std::function<QString(const Record&)> shown;
        // What the clear button puts into the box; nothing leaves it as it is.
        std::optional<QString> cleared = QString{};
    };

    struct Description {
        DataGrid* grid;
        QString navigator;  // its object name; empty for none
        // The rows to show, asked for at every load. May refill the tab's lists too.
        std::function<RowQuery()> rows;
        DataGrid::StandOn standOn = DataGrid::StandOn::FirstRow;
        std::vector<Field> fields;
        int fieldsPerLine = 4;
        QLayout* form = nullptr;  // the tab's own arrangement of the boxes, in place of captions in lines
    };

    // Loads its rows when it is first shown.
    RecordEditor(Database& db, Description description);

    // Buttons stand in the order in which they are added. An operation throws to refuse or to fail, and the operator
    // is told why; otherwise the rows are loaded again and `done`, unless it is empty, is shown. Updating and
    // deleting do nothing while there is no current row.
    QPushButton* addInsert(const Button& button, std::function<void(const Input&)> operation, const QString& done);
    QPushButton* addUpdate(const Button& button, std::function<void(qint64 key, const Input&)> operation,
                           const QString& done);
    QPushButton* addDelete(const Button& button, const QString& question, std::function<void(qint64 key)> operation);
    // For searching and refreshing: the operation changes what `rows` will ask for.
    QPushButton* addFilter(const Button& button, std::function<void(const Input&)> operation,
                           std::optional<DataGrid::StandOn> standOn = {});
    QPushButton* addClear(const Button& button);
    QPushButton* addButton(const Button& description, std::function<void()> clicked);

    Input input() const;
    DataGrid& grid() const { return *description_.grid; }

    // Loads the rows again: now if the tab is on show, else when it next is.
    void reload();

signals:
    void rowShown(const phone::Record& row);
    // An insert, update or delete has been stored.
    void changed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load(DataGrid::StandOn standOn);
    void change(const std::function<void()>& operation, const QString& done);
    void showCurrentRow();

    Database& db_;
    const Description description_;
    QBoxLayout* buttons_;
    bool gridNeedFresh_ = true;
};

}  // namespace phone::ui
