// The SQL functions that keep amounts exact in statements, as the database header lists them.
#pragma once

struct sqlite3;

namespace phone {

// Adds money(x) and money_sum(x) to one connection.
void addMoneyFunctions(sqlite3* connection);

}  // namespace phone
