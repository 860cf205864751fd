#include "ui/messages.h"

#include "platform/failure.h"

namespace phone::ui {
namespace {

int ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons) {
    QMessageBox box{icon, title, text, buttons, parent};
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

}  // namespace

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    ask(parent, icon, title, text, QMessageBox::Ok);
}

void showError(QWidget* parent, const QString& text, const QString& title) {
    showBox(parent, QMessageBox::Critical, title, text);
}

void showSuccess(QWidget* parent, const QString& text, const QString& title) {
    showBox(parent, QMessageBox::Information, title, text);
}

bool confirm(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon) {
    return ask(parent, icon, title, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool attempt(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Refusal& refusal) {
        showError(parent, refusal.text(), refusal.title());
    } catch (const Failure& failure) {
        showError(parent, failure.text());
    }
    return false;
}

}  // namespace phone::ui
