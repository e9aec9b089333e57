// The repeat times of the interval workout, from its pace per mile.
#pragma once

#include "year_data/pace_table.h"

#include <cstdint>

namespace sm::coaching {

struct RepeatTime {
    std::int16_t minutes;
    std::int16_t seconds;

    bool operator==(const RepeatTime&) const = default;
};

// 880 yards at the row's interval pace. Seconds that round to 60 carry into
// the minutes (5:59 per mile gives 3:00).
RepeatTime half_mile_time(const PaceRow& row);
// 440 yards at the row's interval pace, with the same carry.
RepeatTime quarter_mile_time(const PaceRow& row);

} // namespace sm::coaching
