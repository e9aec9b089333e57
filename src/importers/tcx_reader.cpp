// Walks TrainingCenterDatabase/Activities/Activity/Lap/Track/Trackpoint along
// fixed paths, without recursion.
#include "importers/tcx_reader.h"

#include "importers/date_time.h"
#include "importers/sport_names.h"
#include "importers/xml_document.h"

#include <cmath>
#include <vector>

namespace sm::importers {

namespace {

// Each Time that parses replaces the one before, so the result is the last readable stamp in
// document order, not the greatest. Points with an unreadable Time are passed over.
std::optional<double> last_trackpoint_time(const pugi::xml_node& lap) {
    std::optional<double> last;
    for (pugi::xml_node track = first_child(lap, "Track"); track;
         track = next_sibling(track, "Track"))
        for (pugi::xml_node point = first_child(track, "Trackpoint"); point;
             point = next_sibling(point, "Trackpoint"))
            if (const auto stamp = parse_iso8601(first_child(point, "Time").text().get()))
                last = stamp->utc_s;
    return last;
}

// Gathers all laps in one pass; the start, the two sums and both candidates for the end are
// settled from what the pass leaves behind.
Activity read_activity(const pugi::xml_node& element, const std::string& source) {
    Activity activity;
    activity.source = source;
    activity.sport = sport_name(element.attribute("Sport").value());
    std::optional<TimeStamp> start;
    std::optional<double> last_lap_end_s;
    std::optional<double> last_point_s;
    for (pugi::xml_node lap = first_child(element, "Lap"); lap; lap = next_sibling(lap, "Lap")) {
        const auto lap_start = parse_iso8601(lap.attribute("StartTime").value());
        if (lap_start && !start)
            start = lap_start;
        const auto distance = number_of(first_child(lap, "DistanceMeters"));
        // The total stays unset until a lap gives a usable distance, which keeps "no distance"
        // apart from a distance of 0. Laps of 1000 and 500 give 1500; a negative or unreadable one
        // adds nothing.
        if (distance && *distance >= 0)
            activity.distance_m = activity.distance_m.value_or(0) + *distance;
        const auto seconds = number_of(first_child(lap, "TotalTimeSeconds"));
        if (seconds && *seconds >= 0) {
            activity.timer_s = activity.timer_s.value_or(0) + *seconds;
            // Needs this lap's own StartTime, so a later lap without one adds to the timer but
            // leaves the end at an earlier lap.
            if (lap_start)
                last_lap_end_s = lap_start->utc_s + *seconds;
        }
        // A lap without readable points must not wipe out the time found in an earlier lap.
        if (const auto point = last_trackpoint_time(lap))
            last_point_s = point;
    }
    if (!start)
        start = parse_iso8601(first_child(element, "Id").text().get());
    if (start) {
        // Rounds down also before 1970, where a cast alone would round towards zero: -0.5 becomes
        // -1. The elapsed time below still uses the unrounded start.
        activity.start_utc_s = static_cast<std::int64_t>(std::floor(start->utc_s));
        activity.utc_offset_s = start->utc_offset_s;
        // A trackpoint wins even when the last lap's computed end is later.
        const auto end = last_point_s ? last_point_s : last_lap_end_s;
        // An end before the start leaves the elapsed time unset instead of negative.
        if (end && *end >= start->utc_s)
            activity.elapsed_s = *end - start->utc_s;
    }
    return activity;
}

// The Activity elements of an Activities element, in document order.
std::vector<pugi::xml_node> activity_elements(const pugi::xml_node& activities) {
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child = activities.first_child(); child; child = child.next_sibling()) {
        // A MultiSportSession holds its activities one level deeper: each of its children is
        // searched and gives at most its first Activity.
        if (local_name(child) == "Activity")
            elements.push_back(child);
        else if (local_name(child) == "MultiSportSession")
            for (pugi::xml_node sport = child.first_child(); sport; sport = sport.next_sibling())
                if (const pugi::xml_node activity = first_child(sport, "Activity"))
                    elements.push_back(activity);
    }
    return elements;
}

} // namespace

ReadResult read_tcx(std::span<const std::uint8_t> bytes, std::string source) {
    ReadResult result;
    pugi::xml_document document;
    // A load error does not end the read here, because the document may still hold whole
    // activities from before the damage.
    const LoadedXml loaded = load_xml(document, bytes);
    const pugi::xml_node root = document.document_element();
    pugi::xml_node activities;
    if (local_name(root) == "TrainingCenterDatabase")
        activities = first_child(root, "Activities");
    else if (local_name(root) == "Activities")
        activities = root;
    else {
        result.error = loaded.error ? "not readable as XML: " + *loaded.error
                                    : "no TrainingCenterDatabase element";
        return result;
    }
    for (const pugi::xml_node& element : activity_elements(activities))
        result.activities.push_back(read_activity(element, source));
    // With damaged XML, activities already read turn the error into a warning; only an empty
    // result makes it a failure.
    if (loaded.error) {
        if (result.activities.empty())
            result.error = "damaged XML: " + *loaded.error;
        else
            result.warnings.push_back(source + ": damaged XML (" + *loaded.error +
                                      "); the activities before the damage were read");
    }
    return result;
}

} // namespace sm::importers
