/*
 * Divides the sum in double precision and narrows to float before the split.
 */
#include "reports/average_pace.h"

namespace sm::reports {

MinutesAndSeconds average_pace(float pace_sum, std::int16_t run_count) {
    return services::split_minutes(static_cast<float>(static_cast<double>(pace_sum) / run_count));
}

} // namespace sm::reports
