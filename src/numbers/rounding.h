// The program's only rounding rules.
#pragma once

#include <cstdint>
#include <optional>

namespace sm::numbers {

// Nearest 16-bit integer, ties to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2);
// outside -32768..32767 (or not a number) it raises Overflow.
std::int16_t round_to_integer(double value);
// The same rounding without the error: empty where round_to_integer raises Overflow.
std::optional<std::int16_t> nearest_integer(double value);
// Drops the fraction, toward zero.
double truncate(double value);
// The largest whole number not above the value (-0.5 -> -1).
double floor_of(double value);

// The decimal digits of a magnitude: significand x 10^exponent, where the
// exponent belongs to the significand's last digit. Zero has significand 0.
struct DecimalDigits {
    std::uint64_t significand = 0;
    int exponent = 0;

    bool operator==(const DecimalDigits&) const = default;
};

// The digits of a value's magnitude as stored, correctly rounded to 16 significant
// digits; number text and formatted print start from these. A value that is not
// finite raises Overflow.
DecimalDigits decimal_digits(double value);
// Rounds half up (away from zero) to the given count of significant digits.
DecimalDigits round_half_up_to_significant(DecimalDigits digits, int significant);
// Rounds half up (away from zero) to the given count of places after the point;
// 0 gives a whole number.
DecimalDigits round_half_up_to_decimals(DecimalDigits digits, int decimals);
// The count of decimal digits of a significand (1 for 0).
int digit_count(std::uint64_t significand);

} // namespace sm::numbers
