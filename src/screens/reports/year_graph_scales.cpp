/*
 * Reduces the year table to monthly sums, finds the extreme months, and widens those extremes into
 * the ends of a pace scale and a mileage scale. The remaining functions map values onto a finished
 * scale as labels, bar heights and pixel rows. Extremes are rounded to 16 bits, while the scale
 * arithmetic uses 32 bits because widening can pass that range.
 */
#include "screens/reports/year_graph_scales.h"

#include "numbers/rounding.h"
#include "screens/reports/mean_pace.h"

#include <algorithm>

namespace sm::reports {

namespace {

// Truncation goes towards zero, so 107 gives 100, and -8 gives 0 rather than -10.
std::int32_t ten_mile_grid(double miles) {
    return 10 * static_cast<std::int32_t>(numbers::truncate(miles / 10));
}

} // namespace

YearTotals scan_year(const year_data::YearTable& table) {
    YearTotals totals;
    // This scan covers the full range of slots, whatever the record counter says. The year total
    // takes the miles of each slot, even one whose month matches none of 1 to 12.
    for (int slot = 1; slot <= year_data::slots; ++slot) {
        totals.year_total += table.miles[slot];
        for (int month = 1; month <= 12; ++month) {
            if (table.month[slot] != static_cast<float>(month))
                continue;
            MonthTotal& total = totals.months[month];
            total.miles += table.miles[slot];
            total.pace_sum += table.pace[slot];
            ++total.runs;
        }
    }
    return totals;
}

Extremes find_extremes(const YearTotals& totals) {
    Extremes extremes;
    for (int month = 1; month <= 12; ++month) {
        const MonthTotal& total = totals.months[month];
        if (total.runs == 0)
            continue;
        const float average_pace = mean_pace(total.pace_sum, total.runs);
        // The tests are independent, so a single month can set both the high and the low, as the
        // first one with runs may do. Months without runs are left out, since they would pull the
        // lows down to 0.
        if (total.miles >= extremes.miles_high)
            extremes.miles_high = capped_round(total.miles);
        if (total.miles <= extremes.miles_low)
            extremes.miles_low = capped_round(total.miles);
        if (average_pace >= extremes.pace_high)
            extremes.pace_high = capped_round(average_pace);
        if (average_pace <= extremes.pace_low)
            extremes.pace_low = capped_round(average_pace);
    }
    return extremes;
}

YearScales scale_ends(const Extremes& extremes) {
    constexpr double widening = 0.51f;
    YearScales scales;
    // Extremes of 87 and 43 miles give 107 and 23, hence a scale from 20 to 100. A low of 5 gives
    // -15, then -10, and is raised to 0.
    scales.mileage.top = ten_mile_grid(extremes.miles_high + 20.0);
    scales.mileage.bottom = std::max(ten_mile_grid(extremes.miles_low - 20.0), 0);
    // Average paces rounded to 8 and 9 become 7.49 and 9.51, so this scale runs from 7 to 10.
    scales.pace.bottom = capped_round(extremes.pace_low - widening);
    scales.pace.top = capped_round(extremes.pace_high + widening);
    return scales;
}

// Ordered from the top down, as the label rows expect: a scale from 20 to 100 gives 80, 60 and 40.
std::array<float, 3> middle_labels(Scale scale) {
    const std::int32_t span = scale.top - scale.bottom;
    return {static_cast<float>(span * 0.75 + scale.bottom),
            static_cast<float>(span * 0.5 + scale.bottom),
            static_cast<float>(span * 0.25 + scale.bottom)};
}

// On a scale from 20 to 100, 60 miles give 40 / 80 * 170 = 85 pixels. The two ends must differ, as
// the span is the divisor.
float bar_height(double value, Scale scale) {
    const std::int32_t span = scale.top - scale.bottom;
    return static_cast<float>((value - scale.bottom) / span * 170);
}

// The limit is applied before rounding so that the result fits the 16-bit return type.
std::int16_t capped_round(double value) {
    return numbers::round_to_integer(std::clamp(value, -32768.0, 32767.0));
}

// Pixel rows count downwards, so the height is taken from the base row 170. The limits keep a
// value far off the scale from producing an extreme coordinate.
double bar_top_row(float height) {
    return std::clamp(170.0 - height, -1.0, 200.0);
}

} // namespace sm::reports
