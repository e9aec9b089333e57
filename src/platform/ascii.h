// Case folding as DOS does it: only the letters a-z change.
#pragma once

#include <string>
#include <string_view>

namespace sm::platform {

inline std::string upper_case(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

} // namespace sm::platform
