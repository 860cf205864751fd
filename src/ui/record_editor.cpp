#include "ui/record_editor.h"

#include "ui/layouts.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/reflowing.h"

namespace phone::ui {
namespace {

QLayout* captionedForm(const RecordEditor::Description& description) {
    std::vector<Labelled> fields;
    for (const auto& field : description.fields) fields.push_back({field.caption, field.box, field.tip});
    return new ReflowingForm{fields, description.fieldsPerLine};
}

}  // namespace

RecordEditor::RecordEditor(Database& db, Description description)
    : db_{db}, description_{std::move(description)}, buttons_{row({})} {
    // On a narrow screen the buttons go under the row position, and stay at the right.
    std::vector<std::vector<Item>> strip{{stretch, buttons_}};
    if (!description_.navigator.isEmpty())
        strip.insert(strip.begin(), std::vector<Item>{grid().navigator(description_.navigator)});
    QLayout* boxes = description_.form ? description_.form : captionedForm(description_);
    setLayout(column({grow(&grid()), group({}, boxes), wrappingRow(strip)}));
    layout()->setContentsMargins(margin, margin, margin, margin);
    connect(&grid(), &DataGrid::currentRowChanged, this, [this] { attempt(this, [this] { showCurrentRow(); }); });
}

QPushButton* RecordEditor::addInsert(const Button& button, std::function<void(const Input&)> operation,
                                     const QString& done) {
    return addButton(button, [=, this] { change([&] { operation(input()); }, done); });
}

QPushButton* RecordEditor::addUpdate(const Button& button, std::function<void(qint64, const Input&)> operation,
                                     const QString& done) {
    return addButton(button, [=, this] {
        if (const auto key = grid().currentKey()) change([&] { operation(*key, input()); }, done);
    });
}

QPushButton* RecordEditor::addDelete(const Button& button, const QString& question,
                                     std::function<void(qint64)> operation) {
    return addButton(button, [=, this] {
        const auto key = grid().currentKey();
        if (key && confirm(this, question)) change([&] { operation(*key); }, {});
    });
}

QPushButton* RecordEditor::addFilter(const Button& button, std::function<void(const Input&)> operation,
                                     std::optional<DataGrid::StandOn> standOn) {
    return addButton(button, [=, this] {
        if (attempt(this, [&] { operation(input()); })) load(standOn.value_or(description_.standOn));
    });
}

QPushButton* RecordEditor::addClear(const Button& button) {
    return addButton(button, [this] {
        for (const Field& field : description_.fields) {
            if (field.cleared) showText(field.box, *field.cleared);
        }
    });
}

QPushButton* RecordEditor::addButton(const Button& description, std::function<void()> clicked) {
    QPushButton* added = button(description, std::move(clicked));
    buttons_->addWidget(added);
    return added;
}

Input RecordEditor::input() const {
    Input texts;
    for (const Field& field : description_.fields) texts.insert(field.column, textOf(field.box));
    return texts;
}

void RecordEditor::reload() {
    gridNeedFresh_ = true;
    if (isVisible()) load(description_.standOn);
}

void RecordEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (gridNeedFresh_) load(description_.standOn);
}

void RecordEditor::load(DataGrid::StandOn standOn) {
    gridNeedFresh_ = false;
    // Rows left over from before could be updated under another company's name.
    if (!attempt(this, [&] { grid().showRows(db_, description_.rows(), standOn); })) grid().clearRows();
}

void RecordEditor::change(const std::function<void()>& operation, const QString& done) {
    if (!attempt(this, operation)) return;
    reload();
    emit changed();
    if (!done.isEmpty()) showSuccess(this, done);
}

void RecordEditor::showCurrentRow() {
    const auto row = grid().currentRecord();
    if (!row) return;
    for (const Field& field : description_.fields) {
        showText(field.box, field.shown ? field.shown(*row) : (*row)[field.column].text());
    }
    emit rowShown(*row);
}

}  // namespace phone::ui
