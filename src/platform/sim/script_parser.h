// Reading a simulator script: its commands, key names and quoted texts.
#pragma once

#include "platform/sim/script.h"

#include <string>
#include <string_view>
#include <variant>

namespace sm::platform::sim {

struct ScriptError {
    int line = 0;
    std::string message;
};

// The whole script, or the first line that cannot be parsed.
std::variant<Script, ScriptError> parse_script(std::string_view text);

// A byte string written as a script's quoted TEXT, so that it reads back as the
// same bytes: printable ASCII as itself, codes above 127 as UTF-8, the rest escaped.
std::string quoted_text(std::string_view codes);

} // namespace sm::platform::sim
