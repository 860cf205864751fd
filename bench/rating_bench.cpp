#include "core/rating/rate_call.h"
#include "support/large_site.h"
#include "support/targets.h"

namespace phone::bench {
namespace {

constexpr int ratesPerTable = 20'000;

Site& siteWithRates(int calls) {
    Site& site = LargeSite::shared(calls).site;
    if (site.db.value("select count(*) from gnflb").integer() < ratesPerTable) {
        for (const auto& [table, prefix] : {std::pair{"bdflb", ""}, {"gnflb", "0"}, {"gjflb", "00"}}) {
            site.db.run(withNumbers(ratesPerTable) + "insert into " + table +
                            " (dm, dqmc, fl, scms, id) select ? || (20000 + i), '某地', 0.3, 60, 1 from n",
                        prefix);
        }
    }
    return site;
}

// Local, domestic and international in turn, from one extension after another to all over the tables.
CallRecord nthCall(int n) {
    const QString number = QString(n % 3, '0') + QString::number(20000 + n * 7919LL % ratesPerTable) + "123456";
    return {QString::number(8000 + n * 37 % 2000), {2024, 1, 1}, {0, 0}, {2024, 1, 1}, {0, 2, 5}, 125, number, "01"};
}

void rateAndStore(benchmark::State& state, int calls) {
    Site& site = siteWithRates(calls);
    DayFile dayFile{site};
    for (int n = 0; [[maybe_unused]] auto _ : state) rateCall(site, nthCall(n++), dayFile);
}

void bareTransaction(benchmark::State& state) {
    Database& db = siteWithRates(million).db;
    for (int n = 0; [[maybe_unused]] auto _ : state) {
        const CallRecord call = nthCall(n++);
        Transaction change{db};
        db.run(
            "insert into lshdb (fjh, bmh, bmmc, xm, rq, qssj, zhf, zjh, thsc, dhhm, dqmc)"
            " values (?, 'D1', '部门1', '客人1', '2024-01-01', '00:00:00', 0.9, '01', '00:02:05', ?, '某地')",
            call.fjh, call.dhhm);
        db.run("update fjhfb set zhf = zhf + 0.9, bdhf = bdhf + 0.9 where fjh = ?", call.fjh);
        change.commit();
    }
}

BENCHMARK(bareTransaction)->Iterations(1000)->Repetitions(3);
BENCHMARK_CAPTURE(rateAndStore, million, million)->Iterations(1000)->Repetitions(3);
BENCHMARK_CAPTURE(rateAndStore, thousand, 1000)->Iterations(1000)->Repetitions(3);

const Ratio againstBare{"rateAndStore/million", "bareTransaction", 2};
const Ratio againstSmallLog{"rateAndStore/million", "rateAndStore/thousand", 1.5};

}  // namespace
}  // namespace phone::bench
