// Training Center XML activities: one activity for each <Activity>.
#pragma once

#include "importers/activity.h"

#include <cstdint>
#include <span>
#include <string>

namespace sm::importers {

// Per Activity (also those inside a MultiSportSession): the sport from its Sport
// attribute ("Running", "Biking", "Other") in the shared spelling; the distance
// and the timer time are the sums of its laps' DistanceMeters and
// TotalTimeSeconds; the start is the first lap's StartTime (the Activity's Id
// when no lap has one); the elapsed time runs from the start to the last
// trackpoint's Time, or, without trackpoints, to the end of the last lap (its
// StartTime plus its TotalTimeSeconds). The root may be TrainingCenterDatabase
// or, as some tools write it, Activities.
ReadResult read_tcx(std::span<const std::uint8_t> bytes, std::string source);

} // namespace sm::importers
