// The few text operations the screens use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sm::services {

// Only a-z change, to A-Z.
inline std::string upper_case(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

inline std::string character(std::uint8_t code) {
    return std::string(1, static_cast<char>(code));
}

inline std::string left_part(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, n));
}

} // namespace sm::services
