#include "platform/database.h"

#include <sqlite3.h>

#include <QScopeGuard>

#include <utility>

#include "platform/money_functions.h"

namespace phone {
namespace {

constexpr const char* rowIsGone = "该记录已不存在！";
constexpr int busyTimeoutMs = 3000;
// Filters composed at run time would otherwise grow the cache for as long as the program runs.
constexpr int mostIdleStatements = 200;

int bind(sqlite3_stmt* statement, int index, const Value& value) {
    const Value::Stored& stored = value.stored();
    if (const auto* whole = std::get_if<qint64>(&stored)) return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&stored)) return sqlite3_bind_double(statement, index, *real);
    if (value.isNull()) return sqlite3_bind_null(statement, index);
    const QByteArray text = value.text().toUtf8();
    return sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

Value columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
}

int openFlags(Database::Access access) {
    if (access == Database::Access::ReadOnly) return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (access == Database::Access::Create ? SQLITE_OPEN_CREATE : 0);
}

// What the operator can do something about is said in the operator's language.
QString causeText(int code) {
    switch (code) {
        case SQLITE_FULL:
            return "磁盘已满";
        case SQLITE_IOERR:
            return "磁盘读写失败";
        case SQLITE_BUSY:
            return "数据库正被其它程序使用";
        case SQLITE_CORRUPT:
            return "数据库文件已损坏";
        case SQLITE_NOTADB:
            return "数据库文件已损坏或密码不对";
        case SQLITE_CANTOPEN:
            return "无法打开数据库文件";
        default:
            return "数据库错误";
    }
}

}  // namespace

Rows::Rows(Database& db, const QString& sql, const Values& values) : db_{db}, sql_{sql}, statement_{db.borrow(sql)} {
    auto unused = qScopeGuard([&] { db_.giveBack(sql_, statement_); });
    if (std::cmp_not_equal(sqlite3_bind_parameter_count(statement_), values.size())) {
        throw Failure{"数据库错误：参数个数不符：" + sql};
    }
    int index = 0;
    for (const Value& value : values) {
        if (bind(statement_, ++index, value) != SQLITE_OK) throw db_.lastFailure();
    }
    unused.dismiss();
}

Rows::~Rows() {
    db_.giveBack(sql_, statement_);
}

bool Rows::step() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw db_.lastFailure();
    return result == SQLITE_ROW;
}

std::optional<Record> Rows::next() {
    if (!step()) return {};
    const int count = sqlite3_column_count(statement_);
    while (names_.size() < count) names_ << sqlite3_column_name(statement_, static_cast<int>(names_.size()));
    Values values;
    values.reserve(count);
    for (int column = 0; column < count; ++column) values.push_back(columnValue(statement_, column));
    return Record{names_, std::move(values)};
}

Database::Database(const QString& path, const QString& password, Access access) {
    open(path, password, access);
}

Database::~Database() {
    close();
}

void Database::open(const QString& path, const QString& password, Access access) {
    close();
    auto halfOpen = qScopeGuard([this] { close(); });
    const int flags = openFlags(access) | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle_, flags, nullptr) != SQLITE_OK) throw lastFailure();
    sqlite3_busy_timeout(handle_, busyTimeoutMs);
    if (!password.isEmpty()) {
        // The page size must be known before the first page is read, of attached files too. Libraries older than
        // version 4 ignore the compatibility settings, being in that format already.
        runScript("pragma cipher_default_compatibility = 3; pragma cipher_default_page_size = 4096");
        const QByteArray key = password.toUtf8();
        if (sqlite3_key(handle_, key.constData(), static_cast<int>(key.size())) != SQLITE_OK) throw lastFailure();
        runScript("pragma cipher_compatibility = 3; pragma cipher_page_size = 4096");
    }
    addMoneyFunctions(handle_);
    // Opening reads nothing; a wrong password or a foreign file shows only now.
    runScript("select count(*) from sqlite_master");
    halfOpen.dismiss();
}

void Database::close() {
    forgetStatements();
    sqlite3_close_v2(std::exchange(handle_, nullptr));
}

QStringList Database::texts(const QString& sql, const Values& values) {
    QStringList texts;
    for (Rows rows{*this, sql, values}; rows.step();) texts << columnValue(rows.statement_, 0).text();
    return texts;
}

std::vector<qint64> Database::integers(const QString& sql, const Values& values) {
    std::vector<qint64> numbers;
    for (Rows rows{*this, sql, values}; rows.step();) numbers.push_back(sqlite3_column_int64(rows.statement_, 0));
    return numbers;
}

void Database::insert(const QString& table, const Columns& columns) {
    QStringList names;
    Values values;
    for (const auto& [name, value] : columns) {
        names << '"' + name + '"';
        values.push_back(value);
    }
    const QStringList slotsForValues(names.size(), "?");
    run(QString{"insert into %1 (%2) values (%3)"}.arg(table, names.join(','), slotsForValues.join(',')), values);
}

bool Database::update(const QString& table, qint64 rowid, const Columns& columns) {
    QStringList assignments;
    Values values;
    for (const auto& [name, value] : columns) {
        assignments << '"' + name + "\" = ?";
        values.push_back(value);
    }
    values.emplace_back(rowid);
    return run(QString{"update %1 set %2 where rowid = ?"}.arg(table, assignments.join(',')), values) > 0;
}

Record Database::row(const QString& table, qint64 rowid) {
    auto found = first("select * from " + table + " where rowid = ?", rowid);
    if (!found) throw Failure{rowIsGone};
    return *std::move(found);
}

void Database::remove(const QString& table, qint64 rowid) {
    if (run("delete from " + table + " where rowid = ?", rowid) == 0) throw Failure{rowIsGone};
}

void Database::runScript(const QString& sql) {
    if (sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) throw lastFailure();
}

void Database::afterCommit(std::function<void()> action) {
    if (!inTransaction()) return action();
    afterCommit_.push_back(std::move(action));
}

int Database::finish(Rows&& rows) {
    while (rows.step()) {
    }
    return sqlite3_changes(handle_);
}

sqlite3* Database::handle() const {
    if (!handle_) throw Failure{"数据库未打开"};
    return handle_;
}

// A statement leaves the cache while it runs, so the same text can run again inside its own loop.
sqlite3_stmt* Database::borrow(const QString& sql) {
    sqlite3_stmt* statement = idleStatements_.take(sql);
    if (!statement && sqlite3_prepare_v2(handle(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        throw lastFailure();
    }
    return statement;
}

void Database::giveBack(const QString& sql, sqlite3_stmt* statement) {
    if (sqlite3_db_handle(statement) != handle_ || idleStatements_.contains(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    sqlite3_reset(statement);
    if (idleStatements_.size() >= mostIdleStatements) forgetStatements();
    idleStatements_.insert(sql, statement);
}

void Database::forgetStatements() {
    for (sqlite3_stmt* statement : std::exchange(idleStatements_, {})) sqlite3_finalize(statement);
}

bool Database::inTransaction() const {
    return handle_ && !sqlite3_get_autocommit(handle_);
}

Failure Database::lastFailure() const {
    return Failure{QString{"%1（%2）"}.arg(causeText(sqlite3_errcode(handle_)), sqlite3_errmsg(handle_))};
}

Transaction::Transaction(Database& db) : db_{db}, nested_{db.inTransaction()}, earlierActions_{db.afterCommit_.size()} {
    db_.run(nested_ ? "savepoint step" : "begin immediate");
}

Transaction::~Transaction() {
    if (committed_) return;
    db_.afterCommit_.resize(earlierActions_);
    // After some failures, a full disk among them, the engine has rolled back by itself.
    if (db_.inTransaction()) {
        sqlite3_exec(db_.handle_, nested_ ? "rollback to step; release step" : "rollback", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    db_.run(nested_ ? "release step" : "commit");
    committed_ = true;
    if (nested_) return;
    for (const auto& action : std::exchange(db_.afterCommit_, {})) action();
}

}  // namespace phone
