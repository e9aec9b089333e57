// The arithmetic of the year graph: the month totals gathered from the year
// table, the extremes, the two scales and the bar heights. Pure functions of
// plain values.
#pragma once

#include "year_data/year_table.h"

#include <array>
#include <cstdint>

namespace sm::reports {

struct MonthTotal {
    float miles = 0;
    std::int16_t runs = 0;
    float pace_sum = 0;
};

struct YearTotals {
    // Index 1 to 12; entry 0 is not used.
    std::array<MonthTotal, 13> months{};
    // Every slot's miles, whatever its month.
    float year_total = 0;
};

// All 365 slots: a slot whose month is exactly one of 1 to 12 counts in that month.
YearTotals scan_year(const year_data::YearTable& table);

struct Extremes {
    std::int16_t pace_low = 300;
    std::int16_t pace_high = 0;
    std::int16_t miles_low = 800;
    std::int16_t miles_high = 0;
};

// Each month with runs is compared, in month order, against the current integer
// extremes, and a value that reaches one replaces it rounded to nearest.
Extremes find_extremes(const YearTotals& totals);

struct Scale {
    // Values at pixel row 170 and at pixel row 0. 32 bits: a mileage top can pass
    // the 16-bit range by 20 miles when a month's mileage is capped there.
    std::int32_t bottom = 0;
    std::int32_t top = 0;
};

struct YearScales {
    Scale pace;
    Scale mileage;
};

// Mileage ends 20 miles beyond the extremes on a 10-mile grid (the bottom never
// below 0); pace ends one minute beyond them.
YearScales scale_ends(const Extremes& extremes);

// The labels of rows 6, 11 and 17: three quarters, half and a quarter up the scale.
std::array<float, 3> middle_labels(Scale scale);

// The height in pixels of a value's bar on a scale of 170 rows.
float bar_height(double value, Scale scale);

// The pixel row of a bar's top. Heights far beyond the screen are held just off
// it, which the clipping draws alike and which keeps the row a 16-bit pixel.
double bar_top_row(float height);

// Rounds to nearest, ties to even, holding values beyond the 16-bit range at its
// ends: a year of garbage mileage shows capped labels instead of ending the
// program with Overflow.
std::int16_t capped_round(double value);

} // namespace sm::reports
