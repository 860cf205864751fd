// A site that has been running for a year, in a temporary folder.
#pragma once

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/site.h"
#include "support/fake_clock.h"

namespace phone::bench {

inline constexpr int million = 1'000'000;

// 2,000 extensions from 8000 on, in 50 departments. The calls are spread evenly over the year 2023 and over the
// extensions, and the newest tenth of them is unsettled. The clock stands at 2024-01-01 00:06:00.
class LargeSite {
public:
    explicit LargeSite(int calls);

    // Built once, for all benchmarks of the program that leave it much as they found it.
    static LargeSite& shared(int calls = million);
    static void forgetShared();

    QTemporaryDir home;
    test::FakeClock clock;
    Site site{ProgramFolder{home.path()}, clock};
    Database& db = site.db;
};

// The head of a statement in which the table `n` holds the numbers `i` from 0 to `count` - 1.
QString withNumbers(int count);

// A benchmark to measure against: reading every row of a million calls once.
void fullScan(benchmark::State& state);

}  // namespace phone::bench
