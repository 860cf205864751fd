#include "platform/money_functions.h"

#include <sqlite3.h>

#include <QtGlobal>

#include "platform/failure.h"
#include "platform/money.h"

namespace phone {
namespace {

// Calls `use` with the argument as an amount, and keeps an exception from crossing the C library.
template <class Use>
void withAmount(sqlite3_context* context, sqlite3_value* argument, Use use) {
    try {
        use(Money::fromYuan(sqlite3_value_double(argument)));
    } catch (const Failure& failure) {
        sqlite3_result_error(context, failure.what(), -1);
    }
}

void moneyFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    withAmount(context, arguments[0], [&](Money amount) { sqlite3_result_double(context, amount.yuan()); });
}

qint64* unitsSoFar(sqlite3_context* context) {
    return static_cast<qint64*>(sqlite3_aggregate_context(context, sizeof(qint64)));
}

void moneySumStep(sqlite3_context* context, int, sqlite3_value** arguments) {
    qint64* units = unitsSoFar(context);
    if (!units) return sqlite3_result_error_nomem(context);
    withAmount(context, arguments[0], [&](Money amount) { *units += amount.units(); });
}

void moneySumResult(sqlite3_context* context) {
    const qint64* units = unitsSoFar(context);
    if (!units) return sqlite3_result_error_nomem(context);
    sqlite3_result_double(context, Money::fromUnits(*units).yuan());
}

}  // namespace

void addMoneyFunctions(sqlite3* connection) {
    const int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(connection, "money", 1, pure, nullptr, moneyFunction, nullptr, nullptr);
    sqlite3_create_function(connection, "money_sum", 1, pure, nullptr, nullptr, moneySumStep, moneySumResult);
}

}  // namespace phone
