#include "parsers/place.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace phone::parsers {
namespace {

std::optional<QStringView> behind(const QString& keyword, QStringView record) {
    const qsizetype at = record.indexOf(keyword);
    if (at < 0) return {};
    return record.sliced(at + keyword.size());
}

// Empty at the end of a text that does not reach so far.
QStringView columns(QStringView text, qsizetype skipped, qsizetype width) {
    return text.sliced(std::min(skipped, text.size())).left(width);
}

}  // namespace

Place Place::after(QString keyword, int gap, int width) {
    Place place{[keyword = std::move(keyword), gap, width](QStringView record) -> std::optional<QStringView> {
        const auto rest = behind(keyword, record);
        if (!rest) return {};
        return columns(*rest, gap, width);
    }};
    place.width_ = width;
    return place;
}

Place Place::between(QString keyword, QString nextKeyword) {
    return Place{[keyword = std::move(keyword),
                  nextKeyword = std::move(nextKeyword)](QStringView record) -> std::optional<QStringView> {
        const auto rest = behind(keyword, record);
        const qsizetype end = rest ? rest->indexOf(nextKeyword) : -1;
        if (end < 0) return {};
        return rest->first(end).trimmed();
    }};
}

QString Place::textIn(QStringView record) const {
    return trim(in(record));
}

bool Place::isCutOffIn(QStringView record) const {
    const QStringView field = in(record);
    return field.size() < width_ && field.end() == record.end() && !field.endsWith(u' ');
}

std::optional<QStringView> Place::find(QStringView record) const {
    if (!*this) return {};
    const auto field = finder_ ? finder_(record) : columns(record, column_ - 1, width_);
    if (!field) return {};
    const auto endsField = [this](QChar c) { return isLineEnd(c) || (c == terminator_ && !c.isNull()); };
    return field->first(std::ranges::find_if(*field, endsField) - field->begin());
}

}  // namespace phone::parsers
