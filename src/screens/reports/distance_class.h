// A run's distance class by its miles, and the colour each class is shown in
// in the 16-colour mode. The month graph and the month table share them.
#pragma once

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

// Cyan, yellow and light magenta.
constexpr int distance_colour(DistanceClass distance) {
    switch (distance) {
    case DistanceClass::Short:
        return 3;
    case DistanceClass::Medium:
        return 14;
    case DistanceClass::Long:
        return 13;
    }
    return 7;
}

} // namespace sm::reports
