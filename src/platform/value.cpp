#include "platform/value.h"

#include <QLocale>

#include "platform/clock.h"
#include "platform/failure.h"

namespace phone {

Value::Value(QDate date) : stored_{dateText(date)} {}
Value::Value(QTime time) : stored_{timeText(time)} {}
Value::Value(const QDateTime& moment) : stored_{dateTimeText(moment)} {}

QString Value::text() const {
    if (const auto* text = std::get_if<QString>(&stored_)) return *text;
    if (const auto* whole = std::get_if<qint64>(&stored_)) return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&stored_)) return QString::number(*real, 'g', 15);
    return {};
}

std::optional<double> Value::number() const {
    if (const auto* real = std::get_if<double>(&stored_)) return *real;
    if (const auto* whole = std::get_if<qint64>(&stored_)) return static_cast<double>(*whole);
    if (const auto* text = std::get_if<QString>(&stored_)) return toNumber(*text);
    return {};
}

qint64 Value::integer() const {
    if (const auto* whole = std::get_if<qint64>(&stored_)) return *whole;
    return as<qint32>().value_or(0);
}

Money Value::money() const {
    return Money::fromYuan(number().value_or(0));
}

bool Value::yes() const {
    return !isNull() && number() != 0.0;
}

QDate Value::date() const {
    return toDate(text());
}

QTime Value::time() const {
    return toTime(text());
}

const Value& Record::operator[](const QString& name) const {
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (names_[i].size() == name.size() && names_[i].compare(name, Qt::CaseInsensitive) == 0) return values_[i];
    }
    throw Failure{"数据库错误：缺少字段 " + name};
}

}  // namespace phone
