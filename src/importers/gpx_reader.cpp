// Walks gpx/trk/trkseg/trkpt along fixed paths: no recursion, whatever the
// nesting of the document.
#include "importers/gpx_reader.h"

#include "importers/date_time.h"
#include "importers/sport_names.h"
#include "importers/xml_document.h"

#include <cmath>
#include <numbers>

namespace sm::importers {

namespace {

// Turns the tracks of a GPX document into activities by adding up their points in document order.
// read_gpx starts fresh totals for each track and passes them to add_segment once per segment, so
// times, pauses and distance carry over from segment to segment while the previous position does
// not. position_of filters the coordinates and great_circle_m measures the step between two
// accepted ones.
struct Position {
    double latitude;
    double longitude;
};

std::optional<Position> position_of(const pugi::xml_node& point) {
    const auto latitude = number_of(point.attribute("lat").value());
    const auto longitude = number_of(point.attribute("lon").value());
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180)
        return std::nullopt;
    return Position{*latitude, *longitude};
}

// What one track adds up to while its points are walked.
struct TrackTotals {
    std::size_t points = 0;
    bool has_position = false;
    double distance_m = 0;
    std::optional<TimeStamp> first_time;
    std::optional<double> last_time_s;
    double pauses_s = 0;
    std::size_t bad_times = 0;
};

void add_segment(const pugi::xml_node& segment, TrackTotals& totals) {
    std::optional<Position> previous;
    bool segment_timed = false;
    for (pugi::xml_node point = first_child(segment, "trkpt"); point;
         point = next_sibling(point, "trkpt")) {
        ++totals.points;
        if (const auto position = position_of(point)) {
            // A point without a usable position leaves the previous one in place, so the next good
            // point is measured straight from the last good one.
            if (previous)
                totals.distance_m += great_circle_m(previous->latitude, previous->longitude,
                                                    position->latitude, position->longitude);
            previous = position;
            totals.has_position = true;
        }
        const pugi::xml_node time = first_child(point, "time");
        // The position is counted by now, so a point with a missing or unreadable time still adds
        // its distance.
        if (!time)
            continue;
        const auto stamp = parse_iso8601(time.text().get());
        if (!stamp) {
            ++totals.bad_times;
            continue;
        }
        // Only the first timed point of a segment can add a pause, and only if it is later than
        // the last time kept. Segments timed 0 to 600 s and 900 to 1500 s give a pause of 300 s,
        // so 1500 s elapsed become 1200 s of timer time.
        if (!totals.first_time)
            totals.first_time = stamp;
        else if (!segment_timed && totals.last_time_s && stamp->utc_s > *totals.last_time_s)
            totals.pauses_s += stamp->utc_s - *totals.last_time_s;
        segment_timed = true;
        totals.last_time_s = stamp->utc_s;
    }
}

} // namespace

double great_circle_m(double latitude_a, double longitude_a, double latitude_b,
                      double longitude_b) {
    constexpr double radians = std::numbers::pi / 180;
    const double half_latitude = (latitude_b - latitude_a) * radians / 2;
    const double half_longitude = (longitude_b - longitude_a) * radians / 2;
    const double h = std::sin(half_latitude) * std::sin(half_latitude) +
                     std::cos(latitude_a * radians) * std::cos(latitude_b * radians) *
                         std::sin(half_longitude) * std::sin(half_longitude);
    // Rounding may lift h just above 1 for points on opposite sides of the globe, where asin would
    // give NaN. From 0,0 to 0,180 h is 1 and the result is pi times the radius, about 20015 km.
    return 2 * earth_radius_m * std::asin(std::sqrt(std::min(1.0, h)));
}

ReadResult read_gpx(std::span<const std::uint8_t> bytes, std::string source) {
    ReadResult result;
    pugi::xml_document document;
    const LoadedXml loaded = load_xml(document, bytes);
    const pugi::xml_node root = document.document_element();
    // A load error alone does not stop the reading: as long as the root is gpx, the tracks that
    // were parsed are used and the error is dealt with at the end.
    if (local_name(root) != "gpx") {
        result.error = loaded.error ? "not readable as XML: " + *loaded.error : "no gpx element";
        return result;
    }
    std::size_t bad_times = 0;
    for (pugi::xml_node track = first_child(root, "trk"); track;
         track = next_sibling(track, "trk")) {
        TrackTotals totals;
        for (pugi::xml_node segment = first_child(track, "trkseg"); segment;
             segment = next_sibling(segment, "trkseg"))
            add_segment(segment, totals);
        bad_times += totals.bad_times;
        if (totals.points == 0)
            continue;
        Activity activity;
        activity.source = source;
        activity.sport = sport_name(first_child(track, "type").text().get());
        if (totals.has_position)
            activity.distance_m = totals.distance_m;
        if (totals.first_time) {
            // floor keeps times before 1970 on the earlier second: -0.5 becomes -1, where a plain
            // cast would give 0.
            activity.start_utc_s = static_cast<std::int64_t>(std::floor(totals.first_time->utc_s));
            activity.utc_offset_s = totals.first_time->utc_offset_s;
            // add_segment sets the last time whenever it sets the first, so it holds a value here.
            const double elapsed = *totals.last_time_s - totals.first_time->utc_s;
            if (elapsed >= 0) {
                activity.elapsed_s = elapsed;
                // Times that run backwards inside a segment can make the pauses exceed the elapsed
                // time; the timer time then stays at 0.
                activity.timer_s = std::max(0.0, elapsed - totals.pauses_s);
            } else {
                result.warnings.push_back(source + ": the last point's time is before the first's");
            }
        }
        result.activities.push_back(std::move(activity));
    }
    if (bad_times > 0)
        result.warnings.push_back(source + ": " + std::to_string(bad_times) +
                                  " point times that are not dates were left out");
    if (loaded.error) {
        if (result.activities.empty())
            result.error = "damaged XML: " + *loaded.error;
        else
            result.warnings.push_back(source + ": damaged XML (" + *loaded.error +
                                      "); the tracks before the damage were read");
    }
    return result;
}

} // namespace sm::importers
