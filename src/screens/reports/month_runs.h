// One month's runs gathered from the year table in slot order, with the month's
// totals and the rounded extremes of its paces.
#pragma once

#include "year_data/year_table.h"

#include <array>
#include <cstdint>

namespace sm::reports {

// Bars that fit across the graph: bar 32 spans x 622-627, bar 33 would start at 640.
inline constexpr std::int16_t month_runs_capacity = 32;

struct MonthRuns {
    // Every run of the month; the lists hold the first month_runs_capacity of them.
    std::int16_t run_count = 0;
    std::array<float, month_runs_capacity> pace{};
    std::array<float, month_runs_capacity> miles{};
    std::array<std::int16_t, month_runs_capacity> day{};
    // Over every run of the month, listed or not.
    float total_miles = 0;
    float pace_sum = 0;
    // The smallest and the largest pace, each rounded to the nearest integer.
    std::int16_t rounded_smallest_pace = 0;
    std::int16_t rounded_largest_pace = 0;

    std::int16_t listed_count() const {
        return run_count < month_runs_capacity ? run_count : month_runs_capacity;
    }
};

// Visits slots 1 up to the record counter (never beyond the slot count); a slot
// belongs to the month when its month equals it exactly.
MonthRuns gather_month_runs(const year_data::YearTable& table, std::int16_t month);

} // namespace sm::reports
