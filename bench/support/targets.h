// What a benchmark must show. Speed is judged against another benchmark of the same run, so that it means the same on
// any machine. Benchmarks are named as they were registered, and their wall time per iteration is compared.
#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>

#include <string>

namespace phone::bench {

// `measured` takes at most `most` times as long as `baseline`.
struct Ratio {
    Ratio(std::string measured, std::string baseline, double most);
};

// The counter of that name, which `measured` sets, is at most `most`.
struct Limit {
    Limit(std::string measured, std::string counter, double most);
};

// Measures the longest time for which the event loop does not turn while this lives.
class LoopWatch {
public:
    LoopWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { longest_ = std::max(longest_, sinceTurn_.restart()); });
        timer_.start(0);
        sinceTurn_.start();
    }

    double longestHoldMs() const { return static_cast<double>(std::max(longest_, sinceTurn_.elapsed())); }

private:
    QTimer timer_;
    QElapsedTimer sinceTurn_;
    qint64 longest_ = 0;
};

}  // namespace phone::bench
