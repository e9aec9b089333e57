// The year table: the loaded year file in memory, ten parallel columns over
// slots 1-365 (slot 0 is never used), and its scalars.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sm::year_data {

inline constexpr std::int16_t slots = 365;

struct YearTable {
    template <typename T> using Column = std::array<T, slots + 1>;

    Column<std::string> run_type;
    Column<float> month{};
    Column<std::int16_t> day{};
    Column<float> year{};
    Column<float> miles{};
    Column<float> minutes{};
    Column<float> seconds{};
    // Derived by the year load: minutes per mile, and its whole minutes and seconds.
    Column<float> pace{};
    Column<float> pace_minutes{};
    Column<float> pace_seconds{};

    // The reports scan at most this many slots.
    std::int16_t slot_count = 0;
    // 0: no year loaded; else one more than the number of runs loaded.
    std::int16_t record_counter = 0;
    // The name of the year file last chosen, and the last answer to the year prompt.
    std::string year_file_name;
    std::string year_text;
};

} // namespace sm::year_data
