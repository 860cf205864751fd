// Counting billing periods. Every charge formula multiplies and adds in double and stores into float; guests have been
// billed that way for years, and any other width moves a cent now and then.
#pragma once

#include <optional>

#include "platform/numbers.h"

namespace phone::rating {

// A call must run past a whole period by more than 1/100, or 1/10000, of a period for the next one to count.
inline constexpr double longDistanceGrace = 0.49;
inline constexpr double fineGrace = 0.4999;

// Nothing for a period of 0 seconds, which charges nothing.
inline std::optional<double> countPeriods(qint64 seconds, int period, double grace) {
    if (period <= 0) return {};
    return roundHalfEven(static_cast<double>(seconds) / period + grace);
}

struct Metered {
    float charge = 0;
    qint64 units = 0;
};

}  // namespace phone::rating
