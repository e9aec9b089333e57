// The coaching screen's pace table: for each 10 km time in whole minutes, the
// interval pace, the even pace and the easy limit, each per mile.
#pragma once

#include <array>
#include <cstdint>

namespace sm::coaching {

struct PaceRow {
    std::int16_t ten_km_minutes;
    std::int16_t interval_minutes;
    std::int16_t interval_seconds;
    // The pace of the weekly even run, and the fastest pace for the easy runs.
    std::int16_t even_minutes;
    std::int16_t even_seconds;
    // The slowest pace for the easy runs.
    std::int16_t easy_limit_minutes;
    std::int16_t easy_limit_seconds;
};

inline constexpr std::size_t pace_row_count = 34;

extern const std::array<PaceRow, pace_row_count> pace_table;

// The first row whose 10 km minutes equal the key; a key that no row holds raises
// Illegal function call (table_key never gives one).
const PaceRow& pace_row_for(std::int16_t table_key);

} // namespace sm::coaching
