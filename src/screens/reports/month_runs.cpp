/*
 * Makes one pass over the year table and collects a month's runs, sums and rounded pace extremes
 * into a single MonthRuns value. The lists stop growing at their capacity, while the count, sums
 * and extremes go on covering later runs.
 */
#include "screens/reports/month_runs.h"

#include "numbers/rounding.h"
#include "screens/reports/year_scan.h"

namespace sm::reports {

MonthRuns gather_month_runs(const year_data::YearTable& table, std::int16_t month) {
    MonthRuns runs;
    const int last_slot = last_slot_to_scan(table);
    for (int slot = 1; slot <= last_slot; ++slot) {
        if (table.month[slot] != static_cast<float>(month))
            continue;
        const float pace = table.pace[slot];
        // The comparisons use the pace itself, the extremes keep its rounded value.
        if (runs.run_count == 0) {
            runs.rounded_smallest_pace = numbers::round_to_integer(pace);
            runs.rounded_largest_pace = runs.rounded_smallest_pace;
        }
        // Comparing with a rounded extreme loses nothing: a pace not below the whole number n
        // cannot round to less than n. After 7.6 has set 8, a pace of 7.4 lowers it to 7.
        if (pace < runs.rounded_smallest_pace)
            runs.rounded_smallest_pace = numbers::round_to_integer(pace);
        if (pace > runs.rounded_largest_pace)
            runs.rounded_largest_pace = numbers::round_to_integer(pace);
        // The count before its increment is the next free index, so run 1 goes to index 0 and run
        // 33 is not stored.
        if (runs.run_count < month_runs_capacity) {
            runs.pace[runs.run_count] = pace;
            runs.miles[runs.run_count] = table.miles[slot];
            runs.day[runs.run_count] = table.day[slot];
        }
        ++runs.run_count;
        runs.total_miles += table.miles[slot];
        runs.pace_sum += pace;
    }
    return runs;
}

} // namespace sm::reports
