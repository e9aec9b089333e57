// Reading numbers back from text: the number syntax that line input and the year
// file's reader share, and the numeric value of a text. None of it raises an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sm::numbers {

// The longest number at the start of a text: an optional sign, digits with an
// optional point (at least one digit), and an optional exponent of E or D (either
// case) with an optional sign and at least one digit. Blanks, tabs and line feeds
// before it are skipped.
struct NumberScan {
    bool found = false;
    // Just past the number; just past the skipped blanks when there is none.
    std::size_t end = 0;
    bool negative = false;
    // The value is digits x 10^exponent; the digits have no leading or trailing
    // zeros and are empty for zero.
    std::string digits;
    std::int64_t exponent = 0;
};

NumberScan scan_number(std::string_view text);
// Where a number may start: past the blanks, tabs and line feeds at the start.
std::size_t skip_leading_blanks(std::string_view text);

// The scanned value correctly rounded to single or double precision; empty when
// it is too large for that precision. A value too small for it gives 0.
std::optional<float> single_value(const NumberScan& number);
std::optional<double> double_value(const NumberScan& number);

// The numeric value of a text, in single precision: 0 when the text has no number
// at its start; a value too large for single precision gives the largest one of
// its sign.
float numeric_value(std::string_view text);

} // namespace sm::numbers
