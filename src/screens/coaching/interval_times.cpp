/*
 * Divides the interval pace per mile by 2 or 4, rounding just the seconds and then carrying a full
 * 60 into the minutes.
 */
#include "screens/coaching/interval_times.h"

#include "numbers/rounding.h"

namespace sm::coaching {

namespace {

RepeatTime carried(double minutes, std::int16_t seconds) {
    auto whole_minutes = static_cast<std::int16_t>(numbers::truncate(minutes));
    if (seconds >= 60) {
        ++whole_minutes;
        seconds = static_cast<std::int16_t>(seconds - 60);
    }
    return {whole_minutes, seconds};
}

} // namespace

RepeatTime half_mile_time(const PaceRow& row) {
    const int minutes = row.interval_minutes;
    // An odd minute per mile is half a minute more per half mile.
    const double seconds = row.interval_seconds / 2.0 + (minutes % 2 != 0 ? 30 : 0);
    return carried(minutes / 2.0, numbers::round_to_integer(seconds));
}

RepeatTime quarter_mile_time(const PaceRow& row) {
    const int minutes = row.interval_minutes;
    // Each minute beyond a multiple of 4 adds 15 seconds. At 7:59 the seconds are 15 + 45 = 60,
    // which the carry turns from 1:60 into 2:00.
    const int seconds = numbers::round_to_integer(row.interval_seconds / 4.0) + 15 * (minutes % 4);
    return carried(minutes / 4.0, static_cast<std::int16_t>(seconds));
}

} // namespace sm::coaching
