#include "reports/data_environment.h"

namespace phone::reports {

void refill(Database& db, const RowQuery& command, const QString& select, const Values& values) {
    Transaction change{db};
    db.run("delete from " + command.from);
    db.run("insert into " + command.from + ' ' + select, values);
    change.commit();
}

}  // namespace phone::reports
