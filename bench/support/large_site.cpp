#include "support/large_site.h"

#include <map>

namespace phone::bench {
namespace {

std::map<int, LargeSite> sharedSites;

}  // namespace

QString withNumbers(int count) {
    return QString{"with recursive n (i) as (select 0 union all select i + 1 from n where i + 1 < %1) "}.arg(count);
}

LargeSite::LargeSite(int calls) {
    clock.set("2024-01-01 00:06:00");
    db.runScript("pragma journal_mode = off");
    db.run(withNumbers(50) + "insert into bmxxb (bmh, bmmc) select 'D' || i, '部门' || i from n");
    db.run(withNumbers(2000) +
           "insert into fjxxb (fjh, xm, bmh, yzf) select 8000 + i, '客人' || i, 'D' || (i % 50), 10 from n");
    db.run(withNumbers(calls) + R"(
        insert into lshdb
        select i, 8000 + i % 2000, 'D' || (i % 50), '部门' || (i % 50), '客人' || (i % 2000),
               date(moment), time(moment), (22 + i % 700) / 100.0, 0.02, '01', time(6 + i % 900, 'unixepoch'), 0.22, 1,
               case i % 7 when 0 then '0044' when 1 then '17951010' when 2 then '010' when 3 then '021' else '' end
                   || (60000000 + i), '北京',
               case when settled then date(moment) end, case when settled then '00:06:00' end,
               case when settled then '#9999' end, case when settled then substr(date(moment), 1, 7) end
        from (select i, julianday('2023-01-01') + i * 365.0 / ?1 as moment, i < ?1 * 0.9 as settled from n))",
           calls);
    db.run(
        "insert into fjhfb (fjh, xm, bmh, bmmc, zhf, bdhf, fwf) select fjh, xm, bmh, bmmc, money_sum(zhf), money_sum(zhf),"
        " money_sum(fwf) from lshdb where jsrq is null group by fjh");
    db.runScript("pragma journal_mode = wal");
}

LargeSite& LargeSite::shared(int calls) {
    return sharedSites.try_emplace(calls, calls).first->second;
}

void LargeSite::forgetShared() {
    sharedSites.clear();
}

void fullScan(benchmark::State& state) {
    Database& db = LargeSite::shared().db;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(db.value("select sum(zhf) from lshdb"));
}

}  // namespace phone::bench
