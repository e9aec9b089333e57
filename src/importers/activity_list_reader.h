// Activity lists in CSV: an app's account export (Strava's activities.csv),
// Garmin Connect's Activities.csv, and the list this program's own export
// writes. Columns are found by their header names, never by position.
#pragma once

#include "importers/activity.h"
#include "importers/csv.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sm::importers {

// The unit of a list's distance column when the list does not say. Garmin
// Connect writes the account's unit without naming it; the caller knows it
// (default kilometres).
enum class DistanceUnit { Kilometres, Miles };

enum class ActivityListKind { Strava, GarminConnect, LogExport, Unknown };

// By the header, the first CSV record of the text.
ActivityListKind activity_list_kind(std::string_view text);

struct ListedActivity {
    Activity activity;
    // The activity file the list names for it ("activities/123.fit.gz"), relative
    // to the list's folder; empty when it names none.
    std::string file;
};

struct ActivityList {
    ActivityListKind kind = ActivityListKind::Unknown;
    std::vector<ListedActivity> entries;
    // Only for this program's own list, which has no entries.
    std::vector<LoggedRun> logged_runs;
    std::vector<std::string> warnings;
    std::optional<std::string> error;
};

// Strava: "Activity Date" ("Mar 5, 2019, 10:12:54 AM", UTC); "Activity Type";
// where a name is repeated the later column holds metres and seconds and the
// earlier one kilometres (or miles, by `unit`) and seconds, so the later
// "Distance" is used and the earlier only when it is the only one; "Moving
// Time" is the timer time, the later "Elapsed Time" the elapsed time; "Workout
// Type" "Race" (or Strava's race codes 1 for runs and 11 for rides) marks a
// race; "Filename" names the file.
//
// Garmin Connect, with the header in English, German, French or Spanish:
// "Activity Type", "Date" ("2023-04-01 07:31:12", the local time of the
// watch), "Distance" in `unit`, "Time" the timer time (else "Moving Time"),
// "Elapsed Time"; "--" for no value. The date's local time is given as if it
// were UTC with utc_offset_s 0: the list has no zone, and the year file wants
// the local date. Numbers follow the header's language, told by the activity
// type's header word: "1,234.5" in English, "1.234,5" or "1 234,5" in the others.
//
// This program's own list ("date,type,miles,kilometres,time,minutes,seconds,
// pace_per_mile,pace_per_km,file,line"): each row becomes a LoggedRun with the
// exact texts of date, type (T or R), miles, minutes and seconds, and no entry.
//
// Rows that cannot be read are left out with a warning; broken quoting ends the
// list with an error after the rows before it.
ActivityList read_activity_list_entries(std::string_view text, const std::string& source,
                                        DistanceUnit unit);

// The same as a plain result.
ReadResult read_activity_list(std::span<const std::uint8_t> bytes, std::string source,
                              DistanceUnit unit);

} // namespace sm::importers
