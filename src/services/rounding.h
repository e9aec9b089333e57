// The program's only rounding rules.
#pragma once

#include <cstdint>

namespace sm::services {

// Nearest 16-bit integer, ties to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2);
// outside -32768..32767 (or not a number) it raises Overflow.
std::int16_t round_to_integer(double value);
// Drops the fraction, toward zero.
double truncate(double value);
// The largest whole number not above the value (-0.5 -> -1).
double floor_of(double value);

} // namespace sm::services
