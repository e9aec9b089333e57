#include "year_data/run_pace.h"

#include "numbers/minutes_and_seconds.h"
#include "numbers/runtime_error.h"

#include <cmath>

namespace sm::year_data {

void derive_pace(YearTable& table, std::int16_t slot) {
    const double miles = table.miles[slot];
    const double time = static_cast<double>(table.seconds[slot]) / 60 + table.minutes[slot];
    // A run written elsewhere with no distance would make the whole year
    // impossible to load; its pace counts as 0 instead.
    const float pace = miles == 0 ? 0.0f : static_cast<float>(time / miles);
    if (!std::isfinite(pace))
        throw numbers::RuntimeError(numbers::ErrorCode::Overflow);
    const numbers::MinutesAndSeconds split = numbers::split_minutes(pace);
    table.pace[slot] = pace;
    table.pace_minutes[slot] = split.minutes;
    table.pace_seconds[slot] = split.seconds;
}

} // namespace sm::year_data
