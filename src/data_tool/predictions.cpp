#include "data_tool/predictions.h"

#include <cmath>

namespace sm::data_tool {

double riegel_time(double time, double metres, double target_metres) {
    return time * std::pow(target_metres / metres, 1.06);
}

double oxygen_cost(double metres_per_minute) {
    return -4.60 + 0.182258 * metres_per_minute + 0.000104 * metres_per_minute * metres_per_minute;
}

double fraction_of_maximum(double minutes) {
    return 0.8 + 0.1894393 * std::exp(-0.012778 * minutes) +
           0.2989558 * std::exp(-0.1932605 * minutes);
}

double vdot(double metres, double minutes) {
    return oxygen_cost(metres / minutes) / fraction_of_maximum(minutes);
}

double vdot_time(double target_vdot, double metres) {
    // VDOT falls as the time grows, for any time a runner can run; the bracket
    // spans a minute a kilometre to a day a kilometre.
    double fast = metres / 1000;
    double slow = metres / 1000 * 1440;
    for (int step = 0; step < 100 && slow - fast > 1e-9; ++step) {
        const double middle = (fast + slow) / 2;
        if (vdot(metres, middle) > target_vdot)
            fast = middle;
        else
            slow = middle;
    }
    return (fast + slow) / 2;
}

double speed_at_fraction(double vdot_value, double fraction) {
    // 0.000104 v^2 + 0.182258 v - (4.60 + oxygen) = 0, the positive root.
    const double oxygen = vdot_value * fraction;
    const double a = 0.000104;
    const double b = 0.182258;
    const double c = -4.60 - oxygen;
    return (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
}

double training_fraction(const TrainingPace& pace, double vdot_value) {
    if (pace.fraction > 0)
        return pace.fraction;
    return fraction_of_maximum(vdot_time(vdot_value, 42195));
}

} // namespace sm::data_tool
