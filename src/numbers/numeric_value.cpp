/*
 * Reads a number from the start of a text in two steps. scan_number splits it into sign,
 * significant digits and a power of ten, and notes where it ends; value_of then rebuilds a plain
 * form for from_chars in the wanted precision. numeric_value joins both steps and replaces an
 * overflow by the largest float.
 */
#include "numbers/numeric_value.h"

#include <charconv>
#include <limits>

namespace sm::numbers {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Exponents beyond this are far outside every precision; clamping keeps the
// arithmetic on them from overflowing.
constexpr std::int64_t exponent_limit = 1'000'000'000;
// A value whose leading digit stands beyond 10^±400 is out of double range.
constexpr std::int64_t range_limit = 400;

// "12.50" arrives as digits "125" with exponent -1 and is converted as "125e-1". No digits means
// zero.
template <typename Value> std::optional<Value> value_of(const NumberScan& number) {
    if (number.digits.empty())
        return Value(0);
    // The power of ten of the first digit: for "125" and -1 it is 3 - 1 - 1 = 1.
    const std::int64_t leading =
        number.exponent + static_cast<std::int64_t>(number.digits.size()) - 1;
    if (leading > range_limit)
        return std::nullopt;
    if (leading < -range_limit)
        return Value(0);
    std::string text = number.digits;
    text += 'e';
    text += std::to_string(number.exponent);
    Value value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports too large and too small with the same code, so the leading power tells
    // them apart: too large gives nothing, too small gives 0.
    if (result.ec == std::errc::result_out_of_range) {
        if (leading > 0)
            return std::nullopt;
        return Value(0);
    }
    return number.negative ? -value : value;
}

} // namespace

std::size_t skip_leading_blanks(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size() &&
           (text[position] == ' ' || text[position] == '\t' || text[position] == '\n'))
        ++position;
    return position;
}

NumberScan scan_number(std::string_view text) {
    NumberScan number;
    std::size_t position = skip_leading_blanks(text);
    // Without any digit the end stays here, before a sign, so a lone "-" is not consumed.
    number.end = position;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        number.negative = text[position] == '-';
        ++position;
    }

    // Mantissa digits, with the count of those after the point and of the zeros
    // held back at the end (they only move the exponent).
    bool any_digit = false;
    bool after_point = false;
    std::int64_t places_after_point = 0;
    std::int64_t trailing_zeros = 0;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (c == '.' && !after_point) {
            after_point = true;
            continue;
        }
        if (!is_digit(c))
            break;
        any_digit = true;
        if (after_point)
            ++places_after_point;
        // Leading zeros are dropped, yet those after the point have been counted: "0.05" gives "5"
        // with exponent -2. Later zeros wait until it is known whether a digit follows.
        if (c == '0') {
            if (!number.digits.empty())
                ++trailing_zeros;
            continue;
        }
        // A further digit shows that the waiting zeros were inner ones, as in "1002", so they are
        // written out now.
        number.digits.append(static_cast<std::size_t>(trailing_zeros), '0');
        trailing_zeros = 0;
        number.digits += c;
    }
    if (!any_digit) {
        number.negative = false;
        return number;
    }
    number.found = true;
    number.end = position;

    std::int64_t exponent = 0;
    if (position < text.size() && (text[position] == 'E' || text[position] == 'e' ||
                                   text[position] == 'D' || text[position] == 'd')) {
        std::size_t exponent_position = position + 1;
        bool exponent_negative = false;
        if (exponent_position < text.size() &&
            (text[exponent_position] == '+' || text[exponent_position] == '-')) {
            exponent_negative = text[exponent_position] == '-';
            ++exponent_position;
        }
        // The letter belongs to the number only if a digit follows it or its sign: "5E+" is 5 and
        // ends before the E.
        if (exponent_position < text.size() && is_digit(text[exponent_position])) {
            for (; exponent_position < text.size() && is_digit(text[exponent_position]);
                 ++exponent_position) {
                // Tested before multiplying, so the exponent stays below ten times the limit and
                // fits 64 bits; further digits are passed over but still consumed.
                if (exponent < exponent_limit)
                    exponent = exponent * 10 + (text[exponent_position] - '0');
            }
            if (exponent_negative)
                exponent = -exponent;
            number.end = exponent_position;
        }
    }

    // A text of zeros such as "-0.00" counts as found, but loses its sign and exponent.
    if (number.digits.empty()) {
        number.negative = false;
        return number;
    }
    // "1200" keeps "12" and gets 0 + 2 - 0 = 2; "12.50" gets 0 + 1 - 2 = -1.
    number.exponent = exponent + trailing_zeros - places_after_point;
    return number;
}

std::optional<float> single_value(const NumberScan& number) {
    return value_of<float>(number);
}

std::optional<double> double_value(const NumberScan& number) {
    return value_of<double>(number);
}

// A text without a number gives 0, and "-1E60" the lowest float.
float numeric_value(std::string_view text) {
    const NumberScan number = scan_number(text);
    if (const auto value = single_value(number))
        return *value;
    return number.negative ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
}

} // namespace sm::numbers
