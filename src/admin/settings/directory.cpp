#include "admin/settings/directory.h"

#include "platform/text.h"

namespace phone::admin {

RowQuery Directory::all() const {
    return {.from = table, .order = number};
}

RowQuery Directory::beginningWith(const QString& column, const QString& prefix) const {
    return {.from = table, .where = column + " like ? || '%'", .values = {prefix}, .order = number};
}

RowQuery Directory::equalTo(const QString& column, const QString& text) const {
    return {.from = table, .where = column + " = ?", .values = {text}, .order = number};
}

bool Directory::holds(Database& db, const QString& wanted) const {
    return db.exists(QString{"select 1 from %1 where trim(%2) = ?"}.arg(table, number), wanted);
}

std::optional<QString> Directory::lastNumber(Database& db, const RowQuery& rows) const {
    const RowSet found{db, rows};
    const auto last = found.at(found.size() - 1);
    if (!last) return {};
    return trim((*last)[number].text());
}

}  // namespace phone::admin
