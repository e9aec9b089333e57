// A run's distance class by its miles, and the colour each class is shown in
// in the 16-colour mode. The month graph and the month table share them.
#pragma once

#include "platform/colours.h"

namespace sm::reports {

enum class DistanceClass {
    Short,  // below 5 miles
    Medium, // 5 to below 10 miles
    Long,   // 10 miles and more
};

// On the miles as stored, so exactly 5 is medium and exactly 10 is long.
constexpr DistanceClass distance_class(float miles) {
    if (miles >= 10)
        return DistanceClass::Long;
    if (miles >= 5)
        return DistanceClass::Medium;
    return DistanceClass::Short;
}

constexpr int distance_colour(DistanceClass distance) {
    switch (distance) {
    case DistanceClass::Short:
        return platform::colour::cyan;
    case DistanceClass::Medium:
        return platform::colour::yellow;
    case DistanceClass::Long:
        return platform::colour::light_magenta;
    }
    return platform::colour::light_grey;
}

} // namespace sm::reports
