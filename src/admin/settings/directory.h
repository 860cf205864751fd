// What the tables of employees, departments and extensions have in common.
#pragma once

#include "platform/row_set.h"

namespace phone::admin {

// A table whose rows are known by a number, which is unique without its blanks.
struct Directory {
    QString table;
    QString number;  // the column

    // All of these are in order of the number, as text.
    RowQuery all() const;
    RowQuery beginningWith(const QString& column, const QString& prefix) const;
    RowQuery equalTo(const QString& column, const QString& text) const;

    bool holds(Database& db, const QString& wanted) const;
    // The trimmed number of the last of these rows; nothing when there are none.
    std::optional<QString> lastNumber(Database& db, const RowQuery& rows) const;
};

inline const Directory employees{"ygxxb", "gh"};
inline const Directory departments{"bmxxb", "bmh"};
inline const Directory extensions{"fjxxb", "fjh"};

}  // namespace phone::admin
