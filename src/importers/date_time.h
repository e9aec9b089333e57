// Dates and times as activity files and lists write them, turned into seconds
// since 1970-01-01 00:00 UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sm::importers {

struct TimeStamp {
    // Seconds since 1970-01-01 00:00 UTC, with the fraction the text had.
    double utc_s = 0;
    // The offset the text gave ("+02:00" gives 7200); empty for "Z" and for
    // texts without a zone, which are taken as UTC.
    std::optional<std::int32_t> utc_offset_s;
};

// The proleptic Gregorian calendar, the one piece of date arithmetic of the
// readers and the data tool: days from 1970-01-01 to a date and back.
std::int64_t days_from_civil(std::int64_t year, int month, int day);
struct CivilDate {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
};
CivilDate civil_from_days(std::int64_t days);

bool is_leap_year(std::int64_t year);
// The days of the month (1-12) in that year.
int days_in_month(std::int64_t year, int month);
bool is_valid_date(std::int64_t year, int month, int day);

// ISO 8601 in its extended form: "2019-03-05", "2019-03-05T10:12:54Z",
// "2019-03-05 10:12:54.418+01:00" (a blank may stand for the T; the fraction may
// follow a point or a comma; the offset may be ±hh, ±hhmm or ±hh:mm). Blanks
// around the text are allowed; anything else that does not fit gives nothing.
std::optional<TimeStamp> parse_iso8601(std::string_view text);

// English month-name dates with a 12- or 24-hour clock, as app lists write
// them: "Mar 5, 2019, 10:12:54 AM", "5 Mar 2019, 22:12:54". Taken as UTC.
std::optional<TimeStamp> parse_month_name_date(std::string_view text);

} // namespace sm::importers
