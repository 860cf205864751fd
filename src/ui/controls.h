// The controls of all windows. Each takes its object name first: scripts at the sites find controls by it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace phone::ui {

// The object name of one member of a row of like controls: member("txtctdm", 0) is "txtctdm_0".
QString member(const QString& name, int index);

template <class Widget>
Widget* named(const QString& name, Widget* widget, const QString& tip = {}) {
    widget->setObjectName(name);
    widget->setToolTip(tip);
    return widget;
}

struct Button {
    QString name;
    QString caption;
    QString tip;
    QString icon;
    bool primary = false;  // drawn in the accent colour, and pressed by Enter
};
QPushButton* button(const Button& description, std::function<void()> clicked);

// Labels show their text as it stands, never as markup: much of it comes from an exchange or an operator.
QLabel* label(const QString& text, const QString& name = {});
QLabel* heading(const QString& text, const QString& name = {});
// Grey, and wrapped where it is long.
QLabel* note(const QString& text, const QString& name = {});
// One of our icons as a picture of that size.
QLabel* picture(const QString& icon, QSize size, const QString& name = {});

// A `maxLength` of 0 sets no limit.
QLineEdit* textBox(const QString& name, int maxLength = 0, const QString& tip = {});
QLineEdit* passwordBox(const QString& name, int maxLength, const QString& tip = {});
// Takes an amount of money.
QLineEdit* amountBox(const QString& name, const QString& tip = {});
// Shows a value and takes no input.
QLineEdit* valueBox(const QString& name, Qt::Alignment alignment = Qt::AlignRight, const QString& tip = {});

QComboBox* pickList(const QString& name, const QStringList& items = {}, const QString& tip = {});
// A list that also takes typed text, and leaves it as typed.
QComboBox* comboBox(const QString& name, const QStringList& items = {}, const QString& tip = {});

QDateEdit* datePicker(const QString& name, QDate date, const QString& tip = {});
QTimeEdit* timePicker(const QString& name, QTime time, const QString& tip = {});
QCheckBox* checkBox(const QString& name, const QString& caption, const QString& tip = {});
QRadioButton* option(const QString& name, const QString& caption, const QString& tip = {});
QProgressBar* progressBar(const QString& name);

// The trimmed text of a text box, list, picker or label.
QString textOf(const QWidget* control);
// A list goes to the item that is the text, or that begins with it and a blank: "3" finds "3 全部计费".
void showText(QWidget* control, const QString& text);

}  // namespace phone::ui
