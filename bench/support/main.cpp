#include <QApplication>

#include <cstdio>
#include <map>

#include "support/large_site.h"
#include "support/targets.h"
#include "ui/look.h"

namespace phone::bench {
namespace {

struct Target {
    std::string measured;
    std::string baseline;  // empty for a limit
    std::string counter;
    double most;
};

std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

class Judge : public benchmark::ConsoleReporter {
public:
    Judge() : ConsoleReporter{OO_Tabular} {}

    // Of repetitions the fastest counts: whatever else the machine does can only slow one down.
    void ReportRuns(const std::vector<Run>& runs) override {
        if (runs.front().run_type == Run::RT_Iteration) ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const auto [best, isFirst] = fastest_.try_emplace(run.run_name.function_name, run);
            if (!isFirst && seconds(run) < seconds(best->second)) best->second = run;
        }
    }

    bool allTargetsMet() const {
        bool allMet = true;
        std::puts("");
        for (const auto& [measured, baseline, counter, most] : targets()) {
            const std::string name = measured + (baseline.empty() ? ": " + counter : " / " + baseline);
            if (!fastest_.contains(measured) || (!baseline.empty() && !fastest_.contains(baseline))) {
                std::printf("%-64s not measured\n", name.c_str());
                allMet = false;
                continue;
            }
            const Run& run = fastest_.at(measured);
            const double figure =
                baseline.empty() ? run.counters.at(counter).value : seconds(run) / seconds(fastest_.at(baseline));
            std::printf("%-64s %8.3f   target %6.2f   %s\n", name.c_str(), figure, most,
                        figure <= most ? "met" : "MISSED");
            allMet &= figure <= most;
        }
        return allMet;
    }

private:
    static double seconds(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

    std::map<std::string, Run> fastest_;
};

}  // namespace

Ratio::Ratio(std::string measured, std::string baseline, double most) {
    targets().push_back({std::move(measured), std::move(baseline), {}, most});
}

Limit::Limit(std::string measured, std::string counter, double most) {
    targets().push_back({std::move(measured), {}, std::move(counter), most});
}

}  // namespace phone::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QApplication application{argc, argv};
    phone::ui::applyLook(application);

    phone::bench::Judge judge;
    benchmark::RunSpecifiedBenchmarks(&judge);
    phone::bench::LargeSite::forgetShared();
    return judge.allTargetsMet() ? 0 : 1;
}
