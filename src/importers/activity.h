// One activity as a watch, an app or a file describes it, before it becomes a
// run of a year file: every reader (FIT, GPX, TCX, CSV lists, archives) turns
// its input into these, and the import turns these into year-file runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sm::importers {

struct Activity {
    // Where it came from, for messages: the file name, with the archive entry
    // after a colon when it came out of an archive ("export.zip:activities/1.fit").
    std::string source;
    // The start, in seconds since 1970-01-01 00:00 UTC; empty when the source has
    // no absolute start (a FIT file with only device-relative timestamps).
    std::optional<std::int64_t> start_utc_s;
    // The source's own offset of local time from UTC at the start, when it has one
    // (FIT's activity local_timestamp, a CSV list's local dates); else empty.
    std::optional<std::int32_t> utc_offset_s;
    // The sport in lower case words with underscores as the source names it
    // ("running", "trail_running", "treadmill_running", "cycling", "swimming");
    // empty when the source names none (many GPX files).
    std::string sport;
    std::string sub_sport;
    // Metres; empty when unknown.
    std::optional<double> distance_m;
    // Moving (timer) time and elapsed time in seconds; either may be unknown.
    std::optional<double> timer_s;
    std::optional<double> elapsed_s;
    // The source marks it as a race (an app list's workout type "Race").
    bool race = false;
};

// One run of a list this program exported itself, with the texts of its year-file
// fields exactly as the list holds them, so that importing it back writes the
// same bytes the year file had (5.2 stays "5.2", never 5.19999).
struct LoggedRun {
    // "YYYY-MM-DD", checked to be a real date.
    std::string date;
    // "T" (training run) or "R" (race).
    std::string run_type;
    std::string miles_text;
    std::string minutes_text;
    std::string seconds_text;
};

// What a reader found in one input.
struct ReadResult {
    std::vector<Activity> activities;
    // The runs of this program's own exported lists, in their order. Those rows
    // are already year-file runs, so they come only here, never in `activities`.
    std::vector<LoggedRun> logged_runs;
    // Problems that did not stop the reading ("file CRC does not match").
    std::vector<std::string> warnings;
    // Set when the input could not be read as its format at all; a one-line
    // reason ("truncated in the record header at byte 1204"). Activities read
    // before the damage may still be in `activities`.
    std::optional<std::string> error;
};

} // namespace sm::importers
