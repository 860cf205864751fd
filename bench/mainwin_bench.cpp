#include <QEventLoop>
#include <QTableView>

#include "mainwin/main_window.h"
#include "mainwin/settlement/settlement.h"
#include "support/large_site.h"
#include "support/memory.h"
#include "support/pseudo_terminal.h"
#include "support/targets.h"

namespace phone::bench {
namespace {

void refreshCallLog(benchmark::State& state) {
    Site& site = LargeSite::shared().site;
    MainWindow window{site};
    window.show();
    for ([[maybe_unused]] auto _ : state) {
        emit site.callLogChanged();
        window.grab();
    }
}

// The oldest call is the farthest that the grid can be asked to go.
void jumpToOldestCall(benchmark::State& state) {
    Site& site = LargeSite::shared().site;
    MainWindow window{site};
    window.show();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        emit site.callLogChanged();
        state.ResumeTiming();
        window.findChild<QTableView*>("grdlshd")->scrollToBottom();
        window.grab();
    }
}

// Opens the newest 100,000 calls again after each run of `settle`.
void timeSettlement(benchmark::State& state, const std::function<void(Site&)>& settle) {
    Site& site = LargeSite::shared().site;
    for ([[maybe_unused]] auto _ : state) {
        settle(site);
        state.PauseTiming();
        site.db.runScript(
            "delete from fjybb; update lshdb set jsrq = null, jssj = null, yf = null, gh = null where id >= 900000");
        state.ResumeTiming();
    }
}

void bareStamping(benchmark::State& state) {
    timeSettlement(state, [](Site& site) {
        site.db.run(
            "update lshdb set jsrq = '2024-01-01', jssj = '00:06:00', yf = '2023-12', gh = '#9999' where jsrq is null");
    });
}

void monthSettlement(benchmark::State& state) {
    timeSettlement(state, forMonthCheckOut);
}

void burst(benchmark::State& state) {
    Site& site = LargeSite::shared().site;
    test::PseudoTerminal exchange{site.settings, 1};
    MainWindow window{site};
    window.show();
    window.startCapture();
    window.grab();
    QByteArray records;
    for (int i = 0; i < 5000; ++i)
        records += test::bh01Record("01/01  00:01:00", QString::number(8000 + i % 2000), "00:02:05", "01012345678");

    const qint64 firstId = site.db.value("select max(id) + 1 from lshdb").integer();
    forgetPeakMemory();
    for ([[maybe_unused]] auto _ : state) {
        const LoopWatch watch;
        exchange.send(records);
        QEventLoop untilRated;
        QObject::connect(&site, &Site::callLogChanged, &untilRated, &QEventLoop::quit);
        untilRated.exec();
        state.counters["longestHoldMs"] = watch.longestHoldMs();
    }
    state.counters["peakMB"] = peakMegabytes();
    if (site.nextLshdbId != firstId + 5000) qFatal("The burst lost calls");
}

BENCHMARK(fullScan)->Iterations(3);
BENCHMARK(refreshCallLog)->Iterations(10);
BENCHMARK(jumpToOldestCall)->Iterations(10);
BENCHMARK(bareStamping)->Iterations(1)->Repetitions(3);
BENCHMARK(monthSettlement)->Iterations(1)->Repetitions(3);
BENCHMARK(burst)->Iterations(1);

const Ratio refreshing{"refreshCallLog", "fullScan", 0.25};
const Ratio jumping{"jumpToOldestCall", "fullScan", 0.25};
const Ratio settling{"monthSettlement", "bareStamping", 2};
const Limit holding{"burst", "longestHoldMs", 100};
const Limit memory{"burst", "peakMB", 200};

}  // namespace
}  // namespace phone::bench
