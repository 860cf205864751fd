// One connection to a database file, encrypted or plain. Values are always bound and statements are prepared once.
// Every failure throws a Failure.
//
// Statements may use two functions of our own, which keep amounts exact:
//   money(x)      x rounded to four decimals; Null counts as 0
//   money_sum(x)  the sum of x, added up as Money; 0 for no rows
#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <iterator>
#include <optional>

#include "platform/failure.h"
#include "platform/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace phone {

class Database;

// The rows of a running query, for one pass of a range-for. Never keep one while the event loop runs.
class Rows {
public:
    class Iterator {
    public:
        explicit Iterator(Rows& rows) : rows_{rows}, row_{rows.next()} {}
        const Record& operator*() const { return *row_; }
        void operator++() { row_ = rows_.next(); }
        bool operator==(std::default_sentinel_t) const { return !row_; }

    private:
        Rows& rows_;
        std::optional<Record> row_;
    };

    Rows(Database& db, const QString& sql, const Values& values);
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    std::optional<Record> next();
    Iterator begin() { return Iterator{*this}; }
    std::default_sentinel_t end() const { return {}; }

private:
    friend class Database;
    bool step();

    Database& db_;
    QString sql_;
    sqlite3_stmt* statement_;
    QStringList names_;
};

class Database {
public:
    enum class Access { ReadOnly, ReadWrite, Create };

    Database() = default;
    // An empty password opens a plain file.
    Database(const QString& path, const QString& password, Access access = Access::ReadWrite);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    void open(const QString& path, const QString& password, Access access = Access::ReadWrite);
    void close();
    bool isOpen() const { return handle_ != nullptr; }

    // In all of these, `values` fill the statement's "?" in order; one list of Values may stand for them.
    template <class... Args>
    Rows query(const QString& sql, const Args&... values) {
        return Rows{*this, sql, list(values...)};
    }
    // Runs a statement to its end and returns the number of rows that it changed.
    template <class... Args>
    int run(const QString& sql, const Args&... values) {
        return finish(query(sql, values...));
    }
    template <class... Args>
    std::optional<Record> first(const QString& sql, const Args&... values) {
        return query(sql, values...).next();
    }
    template <class... Args>
    bool exists(const QString& sql, const Args&... values) {
        return query(sql, values...).step();
    }
    // The first column of the first row; Null when there is no row.
    template <class... Args>
    Value value(const QString& sql, const Args&... values) {
        const auto row = first(sql, values...);
        return row ? (*row)[0] : Value{};
    }
    template <class... Args>
    std::vector<Record> all(const QString& sql, const Args&... values) {
        std::vector<Record> rows;
        for (const Record& row : query(sql, values...)) rows.push_back(row);
        return rows;
    }
    // The first column of every row.
    QStringList texts(const QString& sql, const Values& values = {});
    std::vector<qint64> integers(const QString& sql, const Values& values = {});

    // Table and column names come from the program, never from input.
    using Columns = std::vector<std::pair<QString, Value>>;
    void insert(const QString& table, const Columns& columns);
    // Returns whether there was such a row.
    bool update(const QString& table, qint64 rowid, const Columns& columns);

    // These throw a Failure when the row, which a window may still be showing, is no longer stored.
    Record row(const QString& table, qint64 rowid);
    void remove(const QString& table, qint64 rowid);

    // Several statements without values, such as a schema.
    void runScript(const QString& sql);

    // Runs `action` once the open transaction is stored, and never if it is rolled back; at once if none is open.
    void afterCommit(std::function<void()> action);

private:
    friend class Rows;
    friend class Transaction;

    static const Values& list(const Values& values) { return values; }
    template <class... Args>
    static Values list(const Args&... values) {
        Values result;
        result.reserve(sizeof...(values));
        (result.emplace_back(values), ...);
        return result;
    }

    int finish(Rows&& rows);
    sqlite3* handle() const;
    sqlite3_stmt* borrow(const QString& sql);
    void giveBack(const QString& sql, sqlite3_stmt* statement);
    void forgetStatements();
    bool inTransaction() const;
    Failure lastFailure() const;

    sqlite3* handle_ = nullptr;
    QHash<QString, sqlite3_stmt*> idleStatements_;
    std::vector<std::function<void()>> afterCommit_;
};

// All or nothing: whatever is not committed when this goes out of scope is rolled back. Transactions nest, and an
// inner one is stored only with the outermost.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& db_;
    const bool nested_;
    const size_t earlierActions_;
    bool committed_ = false;
};

}  // namespace phone
