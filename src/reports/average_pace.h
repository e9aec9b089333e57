// An average pace as whole minutes and seconds, for the totals lines of the tables.
#pragma once

#include "services/minutes_and_seconds.h"

#include <cstdint>

namespace sm::reports {

using services::MinutesAndSeconds;

// The plain mean of the paces, split into whole minutes and seconds.
MinutesAndSeconds average_pace(float pace_sum, std::int16_t run_count);

} // namespace sm::reports
