// The whole decimal numbers of the simulator's command line and scripts.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace sm::platform::sim {

// The whole text as a decimal number with an optional minus sign; nothing when
// any of it is not part of one or the number does not fit the type.
template <typename Number> std::optional<Number> decimal_number(std::string_view text) {
    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error != std::errc{} || end != last)
        return std::nullopt;
    return value;
}

} // namespace sm::platform::sim
