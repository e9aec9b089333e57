// Dates of the calendar for the reports: whether a run's month and day exist,
// day numbers for counting days and weeks, ISO 8601 text and weekday names.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace sm::data_tool {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    auto operator<=>(const Date&) const = default;
};

bool is_leap_year(int year);
int days_in_month(int year, int month);

// The date of a run's stored month and day in a four-digit year: empty when the
// month is not a whole 1-12 or the day does not exist in that month.
std::optional<Date> run_date(int year, float month, int day);

// Days since 1970-01-01 (negative before), and back.
long day_number(const Date& date);
Date date_of_day_number(long days);

// 0 Monday ... 6 Sunday.
int weekday(const Date& date);
// "monday", "Mon", "sun"...: the weekday, or empty.
std::optional<int> weekday_of_name(std::string_view name);
std::string_view weekday_name(int weekday);

// YYYY-MM-DD, and reading it back (the date must exist).
std::string iso_date(const Date& date);
std::optional<Date> parse_iso_date(std::string_view text);

} // namespace sm::data_tool
