// The best time at each standard distance, races and training apart.
#pragma once

#include "data_tool/calendar.h"
#include "data_tool/predictions.h"
#include "data_tool/year_folder.h"

#include <array>
#include <optional>

namespace sm::data_tool {

// A run counts for a distance when its miles are within 2% of it or 0.05 mile,
// whichever is larger: a 5 km logged as 3.1 or 3.107 miles and a 10 km logged as
// 6.2 miles count, and no run counts for two distances.
double distance_tolerance_miles(double miles);
// The index in standard_distances that the miles match, if any.
std::optional<std::size_t> matching_distance(double miles);

struct Best {
    const FolderRun* run = nullptr;
    double minutes = 0;
    std::optional<Date> date;
};

struct DistanceBests {
    std::optional<Best> race;
    std::optional<Best> training;
};

// The fastest runs (the earliest of equal times), of one year or all years
// (year empty). Runs with no time or no real date are left out.
std::array<DistanceBests, standard_distances.size()> best_times(const std::vector<FolderRun>& runs,
                                                                std::optional<int> year);

} // namespace sm::data_tool
