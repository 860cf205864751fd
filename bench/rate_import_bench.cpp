#include <QEventLoop>

#include "platform/files.h"
#include "platform/slices.h"
#include "rates/rules/rate_import.h"
#include "support/large_site.h"
#include "support/targets.h"

namespace phone::bench {
namespace {

constexpr int rateRows = 100'000;

// A site whose domestic rates are as many as those that will replace them, with the rate database in its folder.
class SiteWithRateDatabase : public LargeSite {
public:
    SiteWithRateDatabase() : LargeSite{1000} {
        db.run(
            withNumbers(rateRows) +
            "insert into gnflb select '0' || (130000 + i / 6), '某地' || (i % 300), (7 + i % 90) / 100.0, 6, 0.07, 6,"
            " 0.3, 60, 1 + i % 6 from n");
        writeFile(site.folder.file("upflb.mdb"), {});
        attach();
        db.run("create table supplied.gnflb as select * from gnflb limit " + QString::number(rateRows));
        db.run("detach supplied");
    }

    void attach() {
        db.run("attach ? as supplied key ?", site.folder.file("upflb.mdb"), site.settings.databasePassword());
    }

    void verify(benchmark::State& state) {
        if (db.value("select count(*) from gnflb").integer() != rateRows) state.SkipWithError("rows were lost");
    }
};

void bareInsertSelect(benchmark::State& state) {
    SiteWithRateDatabase large;
    large.attach();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        large.db.run("delete from gnflb");
        state.ResumeTiming();
        large.db.run("insert into main.gnflb select * from supplied.gnflb");
    }
    large.verify(state);
}

// Opening the rate database and emptying the table count too.
void importRates(benchmark::State& state) {
    SiteWithRateDatabase large;
    const LoopWatch watch;
    for ([[maybe_unused]] auto _ : state) {
        rates::RateImport import{large.site, rates::domesticRates()};
        QEventLoop loop;
        Slices slices;
        slices.start({.step = [&] { return import.step(); },
                      .done = [&] { loop.quit(); },
                      .failed = [&](const Failure&) { loop.quit(); }});
        loop.exec();
    }
    state.counters["longestHoldMs"] = watch.longestHoldMs();
    large.verify(state);
}

BENCHMARK(bareInsertSelect)->Iterations(1)->Repetitions(5);
BENCHMARK(importRates)->Iterations(1)->Repetitions(5);

const Ratio againstBare{"importRates", "bareInsertSelect", 3};

}  // namespace
}  // namespace phone::bench
