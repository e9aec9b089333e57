#include "log/run_pace.h"

#include "services/minutes_and_seconds.h"
#include "services/runtime_error.h"

#include <cmath>

namespace sm::log {

void derive_pace(YearTable& table, std::int16_t slot) {
    const double miles = table.miles[slot];
    const double time = static_cast<double>(table.seconds[slot]) / 60 + table.minutes[slot];
    // A run written elsewhere with no distance would make the whole year
    // impossible to load; its pace counts as 0 instead.
    const float pace = miles == 0 ? 0.0f : static_cast<float>(time / miles);
    if (!std::isfinite(pace))
        throw services::RuntimeError(services::ErrorCode::Overflow);
    const services::MinutesAndSeconds split = services::split_minutes(pace);
    table.pace[slot] = pace;
    table.pace_minutes[slot] = split.minutes;
    table.pace_seconds[slot] = split.seconds;
}

} // namespace sm::log
