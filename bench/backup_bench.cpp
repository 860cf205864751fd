#include <QEventLoop>

#include "admin/tools/backup.h"
#include "platform/slices.h"
#include "support/large_site.h"
#include "support/targets.h"

namespace phone::bench {
namespace {

// Half of the year's million calls began before this day.
const QDate midYear{2023, 7, 3};

void checkMoved(benchmark::State& state, Database& db) {
    if (db.value("select count(*) from lshdb").integer() > million / 2) state.SkipWithError("the calls did not move");
}

void bareCopyAndDelete(benchmark::State& state) {
    LargeSite large{million};
    const QString path = large.home.filePath("bare.mdb");
    Database{path, {}, Database::Access::Create}.close();
    large.db.run("attach ? as bare key ''", path);
    for ([[maybe_unused]] auto _ : state) {
        large.db.run(
            "create table bare.lshdb as select fjh, bmh, bmmc, xm, rq, qssj, zhf, thsc, fwf, fl, jfcs, dhhm, dqmc, gh,"
            " jsrq, jssj from main.lshdb where rq < ?",
            midYear);
        large.db.run("delete from main.lshdb where rq < ?", midYear);
    }
    checkMoved(state, large.db);
}

void backUp(benchmark::State& state) {
    LargeSite large{million};
    for ([[maybe_unused]] auto _ : state) {
        const LoopWatch watch;
        admin::Backup backup{large.site, midYear};
        QEventLoop loop;
        Slices slices;
        slices.start({[&] { return backup.step(); }, [&] { loop.quit(); }, [&](const Failure&) { loop.quit(); }});
        loop.exec();
        state.counters["longestHoldMs"] = watch.longestHoldMs();
    }
    checkMoved(state, large.db);
}

BENCHMARK(bareCopyAndDelete)->Iterations(1)->Repetitions(2);
BENCHMARK(backUp)->Iterations(1)->Repetitions(2);

const Ratio againstBare{"backUp", "bareCopyAndDelete", 3};
const Limit hold{"backUp", "longestHoldMs", 250};

}  // namespace
}  // namespace phone::bench
