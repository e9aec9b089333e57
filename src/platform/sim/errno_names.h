// The names of <cerrno>'s error numbers, as scripts write them in `fail`.
#pragma once

#include <optional>
#include <string_view>

namespace sm::platform::sim {

std::optional<int> errno_of_name(std::string_view name);

} // namespace sm::platform::sim
