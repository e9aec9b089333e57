// The few text operations the screens use.
#pragma once

#include "platform/ascii.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sm::services {

// Only a-z change, to A-Z.
using platform::upper_case;

inline std::string character(std::uint8_t code) {
    return std::string(1, static_cast<char>(code));
}

inline std::string left_part(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, n));
}

} // namespace sm::services
