// Message boxes, and the one place where an operator's action meets its failure.
#pragma once

#include <QMessageBox>

#include <functional>

namespace phone::ui {

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
void showError(QWidget* parent, const QString& text, const QString& title = "错误");
void showSuccess(QWidget* parent, const QString& text, const QString& title = "成功");

// Asks with OK and Cancel; true for OK.
bool confirm(QWidget* parent, const QString& text, const QString& title = "请确认",
             QMessageBox::Icon icon = QMessageBox::Question);

// Runs an action. If it is refused or fails, says why in an error box and returns false. Exceptions must not cross
// the event loop, so every handler that touches the database or a file goes through here.
bool attempt(QWidget* parent, const std::function<void()>& action);

}  // namespace phone::ui
