// An average pace as whole minutes and seconds, for the totals lines of the tables.
#pragma once

#include "numbers/minutes_and_seconds.h"
#include "services/program.h"

#include <cstdint>
#include <string_view>

namespace sm::reports {

using numbers::MinutesAndSeconds;

// The mean pace, split into whole minutes and seconds.
MinutesAndSeconds average_pace(float pace_sum, std::int16_t run_count);

// The tables' rate line in red at row 22: the label from column 27, the average
// through "##:##" from column 49; foreground 7 after.
void print_average_rate(Program& program, std::string_view label, MinutesAndSeconds average);

} // namespace sm::reports
