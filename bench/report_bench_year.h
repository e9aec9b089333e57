// A full year for the report benchmarks: one run a day, 365 in all, so each month
// of 31 days holds 31 runs; every fifth run up to slot 340 is a race, 68 in all.
#pragma once

#include "../tests/report_pc.h"

namespace sm::bench {

// The benchmarks' argument: 1 for the 16-colour mode, 0 for the two-colour mode.
inline platform::DisplayMode graphics_mode(std::int64_t argument) {
    return argument == 1 ? platform::DisplayMode::Colour16 : platform::DisplayMode::TwoColour;
}

inline void fill_full_year(tests::ReportPc& pc) {
    constexpr int month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int slot = 1;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= month_days[month - 1]; ++day, ++slot) {
            const bool race = slot % 5 == 0 && slot <= 340;
            const float miles = static_cast<float>(3 + (day * 7) % 11) + 0.1f * (day % 10);
            pc.add_run(race ? "R" : "T", static_cast<float>(month), static_cast<std::int16_t>(day),
                       miles, miles * 7.5f + static_cast<float>(day % 5), static_cast<float>(day));
        }
}

} // namespace sm::bench
