// The mean pace of a set of runs, as every report works it out.
#pragma once

#include <cstdint>

namespace sm::reports {

// The plain mean of the paces, divided in double precision and kept in single.
inline float mean_pace(float pace_sum, std::int16_t run_count) {
    return static_cast<float>(static_cast<double>(pace_sum) / run_count);
}

} // namespace sm::reports
