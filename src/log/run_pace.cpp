#include "log/run_pace.h"

#include "services/rounding.h"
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
    const double whole_minutes = services::floor_of(pace);
    const std::int16_t seconds = services::round_to_integer((pace - whole_minutes) * 60);
    table.pace[slot] = pace;
    table.pace_minutes[slot] = static_cast<float>(whole_minutes);
    table.pace_seconds[slot] = seconds;
    if (seconds == 60) {
        table.pace_minutes[slot] = static_cast<float>(whole_minutes + 1);
        table.pace_seconds[slot] = 0;
    }
}

} // namespace sm::log
