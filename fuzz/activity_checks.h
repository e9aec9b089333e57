// What every activity reader's output must hold, whatever its input: amounts
// finite and not negative where they are given.
#pragma once

#include "importers/activity.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace sm::fuzz {

inline void require(bool condition) {
    if (!condition)
        std::abort();
}

inline void check_amount(const std::optional<double>& value) {
    require(!value || (std::isfinite(*value) && *value >= 0));
}

inline void check_activities(const importers::ReadResult& result) {
    for (const importers::Activity& activity : result.activities) {
        check_amount(activity.distance_m);
        check_amount(activity.timer_s);
        check_amount(activity.elapsed_s);
    }
}

} // namespace sm::fuzz
