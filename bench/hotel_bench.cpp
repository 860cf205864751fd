#include "hotel/check_out_window.h"
#include "support/large_site.h"
#include "support/targets.h"

namespace phone::bench {
namespace {

// Another room each time, so that none of its calls is in the cache.
QString nextRoom() {
    static int room = 8000;
    return QString::number(room += 37);
}

void lookUp(benchmark::State& state) {
    hotel::CheckOutWindow window{nullptr, LargeSite::shared().site};
    window.show();
    window.grab();
    for ([[maybe_unused]] auto _ : state) {
        window.findChild<QComboBox*>("DataComfjh")->setEditText(nextRoom());
        window.findChild<QPushButton*>("SSCommand1")->click();
        window.grab();
    }
    if (window.findChild<ui::DataGrid*>("Datahotelmx")->rowCount() == 0) qFatal("The look-up found no calls");
}

void checkOut(benchmark::State& state) {
    Site& site = LargeSite::shared().site;
    for ([[maybe_unused]] auto _ : state) hotel::checkOut(site, nextRoom(), {});
}

BENCHMARK(fullScan)->Iterations(3);
BENCHMARK(lookUp)->Iterations(20);
BENCHMARK(checkOut)->Iterations(20);

const Ratio lookingUp{"lookUp", "fullScan", 0.25};
const Ratio checkingOut{"checkOut", "fullScan", 0.25};

}  // namespace
}  // namespace phone::bench
