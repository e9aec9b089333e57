// Race-time predictions and training paces from one race: Riegel's formula and
// the Daniels-Gilbert oxygen-cost and drop-dead curves (VDOT).
#pragma once

#include <array>
#include <string_view>

namespace sm::data_tool {

struct StandardDistance {
    std::string_view name;
    double metres;
};

inline constexpr std::array<StandardDistance, 7> standard_distances = {{
    {"1 mile", 1609.344},
    {"5 km", 5000},
    {"10 km", 10000},
    {"15 km", 15000},
    {"10 miles", 16093.44},
    {"half marathon", 21097.5},
    {"marathon", 42195},
}};

// T2 = T1 (D2 / D1)^1.06, times in any one unit.
double riegel_time(double time, double metres, double target_metres);

// Oxygen cost of running at a speed in metres a minute (ml/kg/min).
double oxygen_cost(double metres_per_minute);
// The fraction of VO2max that can be held for a race of this many minutes.
double fraction_of_maximum(double minutes);
// The VDOT of a race: its oxygen cost over the fraction held for its time.
double vdot(double metres, double minutes);
// The time in minutes at which the distance gives the VDOT (by bisection).
double vdot_time(double target_vdot, double metres);
// The speed in metres a minute whose oxygen cost is the fraction of the VDOT.
double speed_at_fraction(double vdot_value, double fraction);

struct TrainingPace {
    std::string_view name;
    // Of VDOT; 0 for the marathon pace, which is the VDOT's marathon race pace.
    double fraction;
};

// Easy, marathon, threshold, interval and repetition paces as fractions of
// VDOT, turned back into speeds through the oxygen-cost curve: a common
// approximation of the published pace tables, within a few seconds a mile.
// A fixed fraction for the marathon pace (0.84 is often given) runs ten
// seconds a mile faster than the marathon the same VDOT predicts; the race
// pace is what the tables print.
inline constexpr std::array<TrainingPace, 5> training_paces = {{
    {"easy", 0.70},
    {"marathon", 0},
    {"threshold", 0.88},
    {"interval", 0.975},
    {"repetition", 1.05},
}};

// The fraction of VDOT a training pace runs at.
double training_fraction(const TrainingPace& pace, double vdot_value);

} // namespace sm::data_tool
