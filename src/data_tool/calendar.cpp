/*
 * Checks, counts and formats calendar dates. The arithmetic on leap years, month lengths and day
 * numbers is left to the importers' date functions, so both parts of the program agree on it.
 * Dates from stored runs and from ISO text both end in run_date, which decides whether the day
 * exists.
 */
#include "data_tool/calendar.h"

#include "importers/date_time.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace sm::data_tool {

namespace {

constexpr std::array<std::string_view, 7> weekday_names = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

} // namespace

bool is_leap_year(int year) {
    return importers::is_leap_year(year);
}

int days_in_month(int year, int month) {
    return importers::days_in_month(year, month);
}

std::optional<Date> run_date(int year, float month, int day) {
    // The range is tested before the cast, as converting NaN or a huge float to int is undefined.
    // A month of 2.5 is in range but differs from its whole part 2, so it is refused.
    if (!(month >= 1 && month <= 12) || month != static_cast<float>(static_cast<int>(month)))
        return std::nullopt;
    const int whole_month = static_cast<int>(month);
    if (day < 1 || day > days_in_month(year, whole_month))
        return std::nullopt;
    return Date{year, whole_month, day};
}

long day_number(const Date& date) {
    return static_cast<long>(importers::days_from_civil(date.year, date.month, date.day));
}

Date date_of_day_number(long days) {
    const importers::CivilDate civil = importers::civil_from_days(days);
    return Date{static_cast<int>(civil.year), civil.month, civil.day};
}

int weekday(const Date& date) {
    // 1970-01-01 was a Thursday.
    const long days = day_number(date);
    // The remainder of a negative number is negative in C++, hence the added 7; the 3 is
    // Thursday's index. Day 0 gives 3, and day -1 gives (-1 + 7 + 3) % 7 = 2, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 3) % 7);
}

std::optional<int> weekday_of_name(std::string_view name) {
    // Three letters are enough to tell the seven names apart, so at most one can match. Longer
    // beginnings such as "Tues" are accepted too, in either case.
    if (name.size() < 3)
        return std::nullopt;
    for (std::size_t index = 0; index < weekday_names.size(); ++index) {
        const std::string_view full = weekday_names[index];
        if (name.size() > full.size())
            continue;
        bool same = true;
        for (std::size_t at = 0; at < name.size(); ++at)
            same = same && std::tolower(static_cast<unsigned char>(name[at])) ==
                               std::tolower(static_cast<unsigned char>(full[at]));
        if (same)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

// The index is not checked: it must be 0 to 6, as weekday returns it.
std::string_view weekday_name(int weekday) {
    return weekday_names[static_cast<std::size_t>(weekday)];
}

std::string iso_date(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<Date> parse_iso_date(std::string_view text) {
    // The length is tested first, which keeps every index below within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (std::size_t at = starts[part]; at < starts[part] + lengths[part]; ++at) {
            // Digits only, so signs and spaces are refused where a general number reader might
            // take them.
            if (!std::isdigit(static_cast<unsigned char>(text[at])))
                return std::nullopt;
            parts[part] = parts[part] * 10 + (text[at] - '0');
        }
    }
    // The form alone is not enough: 2023-02-29 gets this far and is refused here. Two digits fit
    // exactly in a float.
    return run_date(parts[0], static_cast<float>(parts[1]), parts[2]);
}

} // namespace sm::data_tool
