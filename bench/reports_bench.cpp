#include <QEventLoop>

#include "platform/files.h"
#include "platform/slices.h"
#include "reports/call_query_window.h"
#include "reports/data_environment.h"
#include "reports/printed_layouts.h"
#include "support/large_site.h"
#include "support/memory.h"
#include "support/targets.h"
#include "ui/print/preview.h"

namespace phone::bench {
namespace {

using namespace reports;

const CallConditions oneDay{.qryStartDate = {2023, 6, 1}, .qryEndDate = {2023, 6, 1}};
const CallConditions aTenth{.qryStartDate = {2023, 3, 1}, .qryEndDate = {2023, 4, 6}, .qryEndTime = {11, 59, 59}};
const CallConditions theYear{.qryStartDate = {2023, 1, 1}, .qryEndDate = {2023, 12, 31}};

// From the event loop, as the menu runs it.
CallTotals runQuery(Database& db, const CallConditions& conditions) {
    CallQuery query{db, conditions};
    QEventLoop loop;
    Slices slices;
    slices.start({.step = [&] { return query.step(); },
                  .done = [&] { loop.quit(); },
                  .failed = [](const Failure& failure) { qFatal("%s", failure.what()); }});
    loop.exec();
    return query.totals();
}

void expectChosen(benchmark::State& state, Database& db, int calls) {
    const qint64 chosen = db.value("select count(*) from lshdbtemp").integer();
    if (std::abs(chosen - calls) > 1) state.SkipWithError("the wrong number of calls was chosen");
}

void emptyWorkingTables(Database& db) {
    db.runScript("delete from lshdbtemp; delete from lshdbdraft; pragma wal_checkpoint(truncate)");
}

void bareInsert(benchmark::State& state) {
    Database& db = LargeSite::shared().db;
    emptyWorkingTables(db);
    for ([[maybe_unused]] auto _ : state) {
        db.run("insert into lshdbtemp select * from lshdb where (rq, qssj) >= (?, ?) and (rq, qssj) <= (?, ?)",
               aTenth.qryStartDate, aTenth.qryStartTime, aTenth.qryEndDate, aTenth.qryEndTime);
    }
    expectChosen(state, db, million / 10);
}

// The queries before it were of the same size, so it has such a result to clear away as well.
void query(benchmark::State& state, const CallConditions& conditions, int calls) {
    Database& db = LargeSite::shared().db;
    runQuery(db, conditions);
    runQuery(db, conditions);
    for ([[maybe_unused]] auto _ : state) runQuery(db, conditions);
    expectChosen(state, db, calls);
}

void paintPreview(Site& site, bool lastPageToo) {
    const ui::Report report{DRlshdb(), site.db, DataEnvironment1::Cmdlshdbtemp, {}, site.clock.now()};
    ui::PreviewWindow preview{nullptr, report};
    benchmark::DoNotOptimize(preview.grab());
    if (!lastPageToo) return;
    preview.findChild<QSpinBox*>("spnPage")->setValue(report.pageCount());
    benchmark::DoNotOptimize(preview.grab());
}

void firstPage(benchmark::State& state) {
    Site& site = LargeSite::shared().site;
    runQuery(site.db, aTenth);
    for ([[maybe_unused]] auto _ : state) paintPreview(site, false);
    expectChosen(state, site.db, million / 10);
}

QString backupOfTheYear(Site& site) {
    const QString path = site.folder.file("bak_20240101.mdb");
    writeFile(path, {});
    site.db.run("attach ? as backup key ''", path);
    site.db.runScript(R"(
        create table backup.lshdb as
            select fjh, bmh, bmmc, xm, rq, qssj, zhf, thsc, fwf, fl, jfcs, dhhm, dqmc, gh, jsrq, jssj from main.lshdb;
        detach backup)");
    return path;
}

void wholeYear(benchmark::State& state, bool fromBackup) {
    Site& site = LargeSite::shared().site;
    CallConditions conditions = theYear;
    if (fromBackup) conditions.lshdBakFile = backupOfTheYear(site);
    runQuery(site.db, theYear);
    forgetPeakMemory();
    for ([[maybe_unused]] auto _ : state) {
        CallTotals totals;
        {
            const LoopWatch watch;
            totals = runQuery(site.db, conditions);
            state.counters["holdMs"] = watch.longestHoldMs();
        }
        CallQueryWindow window{nullptr, site, textsOf(conditions), totals};
        benchmark::DoNotOptimize(window.grab());
        paintPreview(site, true);
    }
    state.counters["peakMB"] = peakMegabytes();
    expectChosen(state, site.db, million);
}

BENCHMARK(fullScan)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(query, oneDay, oneDay, million / 365)->Iterations(5)->Repetitions(3);
BENCHMARK(bareInsert)->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(query, aTenth, aTenth, million / 10)->Iterations(1)->Repetitions(5);
BENCHMARK(firstPage)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(wholeYear, live, false)->Iterations(1);
BENCHMARK_CAPTURE(wholeYear, backup, true)->Iterations(1);

const Ratio againstBare{"query/aTenth", "bareInsert", 2};
const Ratio againstScan{"query/oneDay", "fullScan", 0.25};
const Ratio againstQuery{"firstPage", "query/aTenth", 1};
const Limit liveMemory{"wholeYear/live", "peakMB", 200};
const Limit backupMemory{"wholeYear/backup", "peakMB", 200};
const Limit liveHold{"wholeYear/live", "holdMs", 500};
const Limit backupHold{"wholeYear/backup", "holdMs", 500};

}  // namespace
}  // namespace phone::bench
