// An average pace as whole minutes and seconds, for the totals lines of the tables.
#pragma once

#include <cstdint>

namespace sm::reports {

struct MinutesAndSeconds {
    float minutes = 0;
    float seconds = 0;
};

// The plain mean of the paces, split into whole minutes and seconds rounded to
// nearest (ties to even); 60 seconds carry into the next minute.
MinutesAndSeconds average_pace(float pace_sum, std::int16_t run_count);

} // namespace sm::reports
