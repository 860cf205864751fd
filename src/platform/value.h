// What goes into and comes out of the database: a Value for a column, a Record for a row.
#pragma once

#include <QDateTime>
#include <QStringList>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

#include "platform/money.h"
#include "platform/numbers.h"

namespace phone {

// The implicit constructors are the storage conventions: dates and times as text, amounts as REAL yuan, yes as -1.
class Value {
public:
    using Stored = std::variant<std::monostate, qint64, double, QString>;

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::integral Integer>
    Value(Integer number) : stored_{static_cast<qint64>(number)} {}
    Value(bool yes) : stored_{qint64{yes ? -1 : 0}} {}
    Value(double number) : stored_{number} {}
    Value(float) = delete;  // 0.22f would be stored as 0.2199999988; go through Money
    Value(Money amount) : stored_{amount.yuan()} {}
    Value(QString text) : stored_{std::move(text)} {}
    Value(const char* text) : stored_{QString::fromUtf8(text)} {}
    Value(QDate date);
    Value(QTime time);
    Value(const QDateTime& moment);
    template <class T>
    Value(const std::optional<T>& value) : Value{value ? Value{*value} : Value{}} {}

    const Stored& stored() const { return stored_; }
    bool isNull() const { return std::holds_alternative<std::monostate>(stored_); }
    bool isText() const { return std::holds_alternative<QString>(stored_); }

    // Null reads as the empty text, as 0 and as no.
    QString text() const;
    qint64 integer() const;
    Money money() const;
    bool yes() const;
    QDate date() const;
    QTime time() const;

    // Nothing for Null, for a text that is no number, and for a number that the type cannot hold.
    std::optional<double> number() const;
    template <class T>
    std::optional<T> as() const {
        if (isNull()) return {};
        if constexpr (std::same_as<T, QString>) {
            return text();
        } else if constexpr (std::same_as<T, bool>) {
            return yes();
        } else if constexpr (std::same_as<T, Money>) {
            return Money::parse(text());
        } else if constexpr (std::same_as<T, float>) {
            return toFloat(text());
        } else {
            return toInteger<T>(number());
        }
    }

    // Sets `target`, unless `as` gives nothing: a Null leaves a value as it was.
    template <class T>
    void readInto(T& target) const {
        if (const auto value = as<T>()) target = *value;
    }

private:
    Stored stored_;
};

using Values = std::vector<Value>;

class Record {
public:
    Record(QStringList names, Values values) : names_{std::move(names)}, values_{std::move(values)} {}

    int size() const { return static_cast<int>(values_.size()); }
    const Values& values() const { return values_; }
    const Value& operator[](int column) const { return values_.at(column); }
    // Names are compared without regard to case. Throws a Failure for a column that the row lacks.
    const Value& operator[](const QString& name) const;

private:
    QStringList names_;
    Values values_;
};

}  // namespace phone
