/*
 * Splits a pace into whole minutes and rounded seconds.
 */
#include "numbers/minutes_and_seconds.h"

#include "numbers/rounding.h"

namespace sm::numbers {

MinutesAndSeconds split_minutes(float pace) {
    const double whole_minutes = floor_of(pace);
    const std::int16_t seconds = round_to_integer((pace - whole_minutes) * 60);
    // 7.995 leaves 59.7 seconds, which round to 60 and become 8:00.
    if (seconds == 60)
        return {static_cast<float>(whole_minutes + 1), 0};
    return {static_cast<float>(whole_minutes), static_cast<float>(seconds)};
}

} // namespace sm::numbers
