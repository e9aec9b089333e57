// From a race time to the pace table's key.
#pragma once

#include <cstdint>

namespace sm::coaching {

inline constexpr std::int16_t first_table_key = 27;
inline constexpr std::int16_t last_table_key = 60;

// The 10 km time, in minutes, that a 5 km time stands for: twice it plus one.
// Stored in single precision; beyond its range it stays at the largest value
// of its sign.
float ten_km_equivalent(float five_km_minutes);

// The 10 km time rounded to whole minutes (ties to even) and clamped to 27-60.
// Any time gives a key: the clamp comes before the rounding, so no time is too
// large for the 16-bit key.
std::int16_t table_key(double ten_km_minutes);

} // namespace sm::coaching
