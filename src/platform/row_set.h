// The rows of a query, reached by their position. Which rows they are is fixed when the set is opened, so that they
// do not shift under a grid or a printout while calls go on arriving; only the rows last asked for are in memory.
#pragma once

#include <QCache>

#include <optional>

#include "platform/database.h"

namespace phone {

struct RowQuery {
    QString from;  // a table, or a join
    QString fields = "*";
    QString where = "1";
    Values values;  // for the "?" of `where`
    QString order;
    QString key = "rowid";  // names one row; a join must say whose

    // For a whole table too large to list the keys of: an index on its integer key alone. The rows are then in order
    // of falling key, and `where` and `order` are not used.
    QString newestFirstIndex;
};

class RowSet {
public:
    RowSet(Database& db, RowQuery query);

    int size() const { return size_; }
    // These give nothing for a row that has been deleted since.
    std::optional<qint64> key(int position) const;
    std::optional<Record> at(int position) const;

private:
    Database& db_;
    const RowQuery query_;
    int size_ = 0;
    Value newestKey_;
    mutable int firstKeyPosition_ = 0;
    mutable std::vector<qint64> keys_;
    mutable QCache<int, Record> cache_;
};

}  // namespace phone
