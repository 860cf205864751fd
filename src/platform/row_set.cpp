#include "platform/row_set.h"

#include <algorithm>

namespace phone {
namespace {

constexpr int cachedRows = 500;
constexpr int keysPerFetch = 4000;

}  // namespace

RowSet::RowSet(Database& db, RowQuery query) : db_{db}, query_{std::move(query)}, cache_{cachedRows} {
    if (query_.newestFirstIndex.isEmpty()) {
        // Rows that sort alike keep the order in which they were stored.
        const QString order = query_.order.isEmpty() ? query_.key : query_.order + ", " + query_.key;
        keys_ = db_.integers(
            QString{"select %1 from %2 where %3 order by %4"}.arg(query_.key, query_.from, query_.where, order),
            query_.values);
        size_ = static_cast<int>(keys_.size());
    } else {
        newestKey_ = db_.value(QString{"select max(%1) from %2"}.arg(query_.key, query_.from));
        size_ = static_cast<int>(db_.value("select count(*) from " + query_.from).integer());
    }
}

std::optional<qint64> RowSet::key(int position) const {
    if (position < 0 || position >= size_) return {};
    const auto isFetched = [&] {
        return position >= firstKeyPosition_ && position - firstKeyPosition_ < std::ssize(keys_);
    };
    if (!isFetched()) {
        const int first = std::max(0, position - keysPerFetch / 2);
        keys_ =
            db_.integers(QString{"select %1 from %2 indexed by %3 where %1 <= ? order by %1 desc limit ? offset ?"}.arg(
                             query_.key, query_.from, query_.newestFirstIndex),
                         {newestKey_, keysPerFetch, first});
        firstKeyPosition_ = first;
        if (!isFetched()) return {};
    }
    return keys_[position - firstKeyPosition_];
}

std::optional<Record> RowSet::at(int position) const {
    if (const Record* cached = cache_.object(position)) return *cached;
    auto row =
        db_.first(QString{"select %1 from %2 where %3 = ?"}.arg(query_.fields, query_.from, query_.key), key(position));
    if (row) cache_.insert(position, new Record{*row});
    return row;
}

}  // namespace phone
