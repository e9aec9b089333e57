#include "year_data/table_key.h"

#include "numbers/rounding.h"

#include <limits>

namespace sm::coaching {

float ten_km_equivalent(float five_km_minutes) {
    const double minutes = static_cast<double>(five_km_minutes) * 2 + 1;
    constexpr double largest = std::numeric_limits<float>::max();
    if (minutes > largest)
        return std::numeric_limits<float>::max();
    if (minutes < -largest)
        return std::numeric_limits<float>::lowest();
    return static_cast<float>(minutes);
}

std::int16_t table_key(double ten_km_minutes) {
    // The bounds are whole numbers, so clamping first gives the same key as
    // rounding first.
    double minutes = ten_km_minutes;
    if (minutes > last_table_key)
        minutes = last_table_key;
    if (minutes < first_table_key)
        minutes = first_table_key;
    return numbers::round_to_integer(minutes);
}

} // namespace sm::coaching
