// Numbers and durations in the fields of activity lists.
#pragma once

#include <optional>
#include <string_view>

namespace sm::importers {

// Which sign separates the fraction: lists follow their account's language.
enum class DecimalSign { Point, Comma };

std::string_view trim_blanks(std::string_view text);

// A decimal number such as "10.02", "1,234.5" or (with the comma sign) "1.234,5"
// or "10,02". The other sign, and blanks, group thousands and are dropped. Empty, "--" and
// anything that is not a number give nothing. A text holding both signs is read
// with the later one as the decimal sign, whatever the list's language.
std::optional<double> parse_decimal(std::string_view text, DecimalSign sign);

// A duration: plain seconds ("1234", "1234.5") or a clock "h:mm:ss", "mm:ss",
// with a fraction of a second allowed ("01:02:03.4"). Gives seconds.
std::optional<double> parse_duration(std::string_view text, DecimalSign sign);

} // namespace sm::importers
