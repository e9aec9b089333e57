// Whether the program could load the bytes of a year file, judged by the
// program's own year-file reader and table fill (the pace of every run), so a
// file taken into the browser's storage loads there too.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sm::platform::web {

// Nothing when the bytes load; else the run-time error code the load stops with.
std::optional<std::int16_t> year_file_load_error(std::string_view bytes);

} // namespace sm::platform::web
