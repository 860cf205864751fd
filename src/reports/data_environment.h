// The working tables and the commands that read them. A report copies its rows into a working table first; its grid,
// its totals and its printout all read that copy, so they agree however many calls arrive in the meantime.
#pragma once

#include "platform/row_set.h"

namespace phone::reports {

namespace DataEnvironment1 {

inline const RowQuery Cmdfjybbtemp{.from = "fjybbtemp", .order = "fjh"};
inline const RowQuery cmdbmybbtemp{.from = "bmybbtemp", .order = "bmh"};
// Its layout groups the rows by department, and sums each group.
inline const RowQuery cmdbmfjybb_分组{.from = "fjybbtemp", .order = "bmh, fjh"};
inline const RowQuery Cmdlshdbtemp{
    .from = "lshdbtemp", .key = "id", .newestFirstIndex = "sqlite_autoindex_lshdbtemp_1"};
inline const RowQuery Cmdfjhfbtemp{.from = "fjhfbtemp", .order = "fjh"};
inline const RowQuery Cmdtjrbbtemp{.from = "tjrbbtemp", .order = "rq"};
inline const RowQuery Cmdfjjsbtemp{.from = "fjjsbtemp", .order = "jsrq desc, jssj desc"};
inline const RowQuery Cmdhotelfjbj{.from = "fjxxbtemp", .order = "fjh"};

}  // namespace DataEnvironment1

// Replaces the rows of the command's working table with those of `select`. After a failure the old rows are still
// there.
void refill(Database& db, const RowQuery& command, const QString& select, const Values& values = {});

}  // namespace phone::reports
