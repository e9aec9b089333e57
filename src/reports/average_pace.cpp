#include "reports/average_pace.h"

#include "services/rounding.h"

namespace sm::reports {

MinutesAndSeconds average_pace(float pace_sum, std::int16_t run_count) {
    const float average = static_cast<float>(static_cast<double>(pace_sum) / run_count);
    const double whole_minutes = services::floor_of(average);
    MinutesAndSeconds split{
        static_cast<float>(whole_minutes),
        static_cast<float>(services::round_to_integer((average - whole_minutes) * 60))};
    if (split.seconds == 60) {
        split.minutes += 1;
        split.seconds = 0;
    }
    return split;
}

} // namespace sm::reports
