// Working windows as a person would, with controls found by their object names.
#pragma once

#include <QMessageBox>
#include <QWidget>

#include <functional>
#include <stdexcept>

#include "support/printers.h"

namespace phone::test {

// Runs the event loop until the condition holds; false when it still does not after a long time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

template <class Control = QWidget>
Control& find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (!control) throw std::runtime_error{"no control named " + name.toStdString()};
    return *control;
}

// Shows the window and lets it have the keyboard.
void present(QWidget& window);
// These fail the test when the control is hidden or disabled.
void click(QWidget& window, const QString& name);
// Replaces the text of a box or a picker, or picks a list's item.
void enter(QWidget& window, const QString& name, const QString& text);
void enter(QWidget& window, std::initializer_list<std::pair<QString, QString>> namesAndTexts);
void chooseTab(QWidget& window, int index);
void chooseRow(QWidget& window, const QString& grid, int row);

QString textOf(const QWidget& window, const QString& name);
// Each row as its cells joined by "|".
QStringList gridRows(const QWidget& window, const QString& grid);

// Works the modal window of that name once it opens, and closes it if `work` has not. Create it before the click that
// opens the window; the test fails if that never happens.
class WhenShown : public QObject {
public:
    WhenShown(QString name, std::function<void(QWidget&)> work);
    ~WhenShown() override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QString name_;
    std::function<void(QWidget&)> work_;
};

// Answers every message box while it lives, and remembers what they said.
class Boxes : public QObject {
public:
    Boxes();

    // The boxes since the last call, each as "title: text".
    QStringList take() { return std::exchange(seen_, {}); }
    bool any() const { return !seen_.isEmpty(); }

    QMessageBox::StandardButton answer = QMessageBox::Ok;  // for a box that has this button
    QMessageBox::Icon lastIcon = QMessageBox::NoIcon;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QStringList seen_;
};

}  // namespace phone::test
