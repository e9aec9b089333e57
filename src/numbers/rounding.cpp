#include "numbers/rounding.h"

#include "numbers/runtime_error.h"

#include <array>
#include <charconv>
#include <cmath>

namespace sm::numbers {

namespace {

constexpr int max_digits = 16;

constexpr std::array<std::uint64_t, 20> powers_of_ten = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// Rounds half up to a multiple of 10^unit_exponent.
DecimalDigits round_half_up_to_unit(DecimalDigits digits, int unit_exponent) {
    const int dropped = unit_exponent - digits.exponent;
    if (dropped <= 0 || digits.significand == 0)
        return digits;
    // A significand has at most 16 digits, so beyond 17 dropped digits it is
    // below half a unit.
    if (dropped > max_digits + 1)
        return {};
    const std::uint64_t unit = powers_of_ten[dropped];
    std::uint64_t kept = digits.significand / unit;
    if (digits.significand % unit >= unit / 2)
        ++kept;
    if (kept == 0)
        return {};
    return {kept, unit_exponent};
}

} // namespace

std::optional<std::int16_t> nearest_integer(double value) {
    // nearbyint rounds in the current mode, which the program never changes from
    // the default: to nearest, ties to even.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::int16_t round_to_integer(double value) {
    if (const auto rounded = nearest_integer(value))
        return *rounded;
    throw RuntimeError(ErrorCode::Overflow);
}

double truncate(double value) {
    return std::trunc(value);
}

double floor_of(double value) {
    return std::floor(value);
}

int digit_count(std::uint64_t significand) {
    int count = 1;
    while (count < 20 && significand >= powers_of_ten[count])
        ++count;
    return count;
}

DecimalDigits decimal_digits(double value) {
    // Only an overflowed result is infinite or not a number.
    if (!std::isfinite(value))
        throw RuntimeError(ErrorCode::Overflow);
    if (value == 0)
        return {};
    // Scientific form with 15 places after the point: d.ddddddddddddddde+XX.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                      std::chars_format::scientific, max_digits - 1);
    DecimalDigits digits;
    const char* cursor = text.data();
    for (; cursor != result.ptr && *cursor != 'e'; ++cursor) {
        if (*cursor != '.')
            digits.significand = digits.significand * 10 + static_cast<unsigned>(*cursor - '0');
    }
    int exponent = 0;
    if (cursor != result.ptr) {
        ++cursor;
        if (*cursor == '+')
            ++cursor;
        std::from_chars(cursor, result.ptr, exponent);
    }
    digits.exponent = exponent - (max_digits - 1);
    return digits;
}

DecimalDigits round_half_up_to_significant(DecimalDigits digits, int significant) {
    const int count = digit_count(digits.significand);
    return round_half_up_to_unit(digits, digits.exponent + count - significant);
}

DecimalDigits round_half_up_to_decimals(DecimalDigits digits, int decimals) {
    return round_half_up_to_unit(digits, -decimals);
}

} // namespace sm::numbers
