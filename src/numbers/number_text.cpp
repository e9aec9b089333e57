#include "numbers/number_text.h"

#include "numbers/rounding.h"

#include <charconv>

namespace sm::numbers {

namespace {

constexpr int significant_digits = 7;

// Both a 16-bit integer and a single-precision value are exact in double precision.
std::string number_text_of(double value) {
    DecimalDigits digits = round_half_up_to_significant(decimal_digits(value), significant_digits);
    std::string text(1, value < 0 ? '-' : ' ');
    if (digits.significand == 0)
        return text + '0';
    while (digits.significand % 10 == 0) {
        digits.significand /= 10;
        ++digits.exponent;
    }
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, digits.significand).ptr;
    const std::string_view shown(buffer, static_cast<std::size_t>(end - buffer));
    const int length = static_cast<int>(shown.size());
    // The power of ten of the last digit shown, and how many digits stand before the
    // point (at or below 0: that many zeros stand between the point and the digits).
    const int last_exponent = digits.exponent;
    const int whole_digits = length + last_exponent;

    if (last_exponent >= -significant_digits && last_exponent <= significant_digits &&
        whole_digits <= significant_digits) {
        if (whole_digits <= 0) {
            text += '.';
            text.append(static_cast<std::size_t>(-whole_digits), '0');
            text += shown;
        } else if (last_exponent >= 0) {
            text += shown;
            text.append(static_cast<std::size_t>(last_exponent), '0');
        } else {
            text += shown.substr(0, static_cast<std::size_t>(whole_digits));
            text += '.';
            text += shown.substr(static_cast<std::size_t>(whole_digits));
        }
        return text;
    }

    text += shown[0];
    if (length > 1) {
        text += '.';
        text += shown.substr(1);
    }
    const int exponent = whole_digits - 1;
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

} // namespace

std::string number_text(std::int16_t value) {
    return number_text_of(value);
}

std::string number_text(float value) {
    return number_text_of(value);
}

} // namespace sm::numbers
