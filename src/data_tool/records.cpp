/*
 * Finds the fastest run at each standard distance. best_times drops runs by year, time and date,
 * gets a slot from matching_distance, then splits races from training. The results point into the
 * caller's runs, which must outlive them.
 */
#include "data_tool/records.h"

#include "data_tool/predictions.h"
#include "data_tool/run_values.h"

#include <algorithm>
#include <cmath>

namespace sm::data_tool {

double distance_tolerance_miles(double miles) {
    return std::max(miles * 0.02, 0.05);
}

std::optional<std::size_t> matching_distance(double miles) {
    for (std::size_t index = 0; index < standard_distances.size(); ++index) {
        const double standard = standard_distances[index].metres / metres_per_mile;
        // The tolerance comes from the standard distance, not the run: 5 km is 3.107 miles, so it
        // allows 0.062 and 3.1 matches.
        if (std::fabs(miles - standard) <= distance_tolerance_miles(standard))
            return index;
    }
    return std::nullopt;
}

std::array<DistanceBests, standard_distances.size()> best_times(const std::vector<FolderRun>& runs,
                                                                std::optional<int> year) {
    std::array<DistanceBests, standard_distances.size()> bests;
    for (const FolderRun& run : runs) {
        if (year && run.year != *year)
            continue;
        const double minutes = run_minutes(run);
        const auto date = run_date(run);
        if (!(minutes > 0) || !date)
            continue;
        const auto index = matching_distance(run_miles(run));
        if (!index)
            continue;
        std::optional<Best>& best = is_race(run) ? bests[*index].race : bests[*index].training;
        // Strictly less, so of equal times the one first in runs stays.
        if (!best || minutes < best->minutes)
            best = Best{&run, minutes, date};
    }
    return bests;
}

} // namespace sm::data_tool
