// GPX tracks as activities: one activity for each <trk>.
#pragma once

#include "importers/activity.h"

#include <cstdint>
#include <span>
#include <string>

namespace sm::importers {

// The Earth's mean radius (IUGG), for great-circle distances by the haversine
// formula.
inline constexpr double earth_radius_m = 6371008.8;

// Great-circle distance between two points given in degrees.
double great_circle_m(double latitude_a, double longitude_a, double latitude_b, double longitude_b);

// Per track: the distance is the sum over its segments of the great-circle
// distances between consecutive points with a position (nothing is counted
// across the gap between two segments); the start is the first point with a
// time; the elapsed time runs from the first to the last timed point; the
// timer time is the elapsed time less the pauses between segments (from the
// last timed point of a segment to the first timed point of the next). The
// sport is the track's <type>, in the shared spelling (Strava writes 9 for a
// run). Tracks without any point are left out; routes and waypoints are not
// activities.
ReadResult read_gpx(std::span<const std::uint8_t> bytes, std::string source);

} // namespace sm::importers
