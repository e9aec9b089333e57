// The location numbers of the file steps, shown by the general error report.
#pragma once

#include <cstdint>

namespace sm::log::location {

inline constexpr std::int16_t entry_open = 110;
inline constexpr std::int16_t entry_write = 120;
inline constexpr std::int16_t entry_close = 130;

inline constexpr std::int16_t load_open = 210;
inline constexpr std::int16_t load_end_of_data = 220;
inline constexpr std::int16_t load_read = 230;
inline constexpr std::int16_t load_pace = 240;
inline constexpr std::int16_t load_close = 250;

// The file-error handler's own opening of a new year file.
inline constexpr std::int16_t new_year_open = 260;

} // namespace sm::log::location
