// Where a field stands in a record. Columns are counted from 1, and no field runs on over the end of its line.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace phone::parsers {

inline bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\f';
}

class Place {
public:
    using Finder = std::function<std::optional<QStringView>(QStringView record)>;

    Place() = default;
    // Fixed columns, or as many of them as come before the terminator.
    Place(int column, int width, QChar terminator = {}) : column_{column}, width_{width}, terminator_{terminator} {}
    explicit Place(Finder finder) : finder_{std::move(finder)} {}

    // The columns that begin `gap` characters behind a keyword.
    static Place after(QString keyword, int gap, int width);
    static Place between(QString keyword, QString nextKeyword);

    explicit operator bool() const { return column_ > 0 || finder_; }
    // 0 for a field that is not in fixed columns.
    int column() const { return column_; }
    bool covers(qsizetype column) const { return column_ > 0 && column >= column_ && column < column_ + width_; }

    // Untrimmed, and shorter where the line ends sooner.
    QStringView in(QStringView record) const { return find(record).value_or(QStringView{}); }
    QString textIn(QStringView record) const;
    // Whether the record lacks a keyword of the field.
    bool isMissingFrom(QStringView record) const { return finder_ && !find(record); }
    // Whether the record ends before the field does, with no blank to show that nothing more was to come.
    bool isCutOffIn(QStringView record) const;

private:
    std::optional<QStringView> find(QStringView record) const;

    int column_ = 0;
    int width_ = 0;
    QChar terminator_;
    Finder finder_;
};

}  // namespace phone::parsers
