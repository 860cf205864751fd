// The two ways in which an action ends early. Both are caught once, where the action began.
#pragma once

#include <QString>

#include <stdexcept>

namespace phone {

// A database, file or device step went wrong. The text is fit to show to the operator.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text) : std::runtime_error{text.toStdString()} {}
    QString text() const { return QString::fromUtf8(what()); }
};

// A rule turned the operator's request down.
class Refusal : public Failure {
public:
    explicit Refusal(const QString& text, QString title = "错误") : Failure{text}, title_{std::move(title)} {}
    const QString& title() const { return title_; }

private:
    QString title_;
};

}  // namespace phone
