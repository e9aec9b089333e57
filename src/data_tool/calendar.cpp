#include "data_tool/calendar.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace sm::data_tool {

namespace {

constexpr std::array<std::string_view, 7> weekday_names = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

} // namespace

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && is_leap_year(year))
        return 29;
    return days[static_cast<std::size_t>(month - 1)];
}

std::optional<Date> run_date(int year, float month, int day) {
    if (!(month >= 1 && month <= 12) || month != static_cast<float>(static_cast<int>(month)))
        return std::nullopt;
    const int whole_month = static_cast<int>(month);
    if (day < 1 || day > days_in_month(year, whole_month))
        return std::nullopt;
    return Date{year, whole_month, day};
}

// The civil-calendar day count of Howard Hinnant's algorithms.
long day_number(const Date& date) {
    const long year = date.month <= 2 ? date.year - 1 : date.year;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long year_of_era = year - era * 400;
    const long month = date.month;
    const long day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + date.day - 1;
    const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

Date date_of_day_number(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long day_of_era = days - era * 146097;
    const long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long shifted_month = (5 * day_of_year + 2) / 153;
    const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
    const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
    const long year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    return Date{static_cast<int>(year), month, day};
}

int weekday(const Date& date) {
    // 1970-01-01 was a Thursday.
    const long days = day_number(date);
    return static_cast<int>(((days % 7) + 7 + 3) % 7);
}

std::optional<int> weekday_of_name(std::string_view name) {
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

std::string_view weekday_name(int weekday) {
    return weekday_names[static_cast<std::size_t>(weekday)];
}

std::string iso_date(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<Date> parse_iso_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (std::size_t at = starts[part]; at < starts[part] + lengths[part]; ++at) {
            if (!std::isdigit(static_cast<unsigned char>(text[at])))
                return std::nullopt;
            parts[part] = parts[part] * 10 + (text[at] - '0');
        }
    }
    return run_date(parts[0], static_cast<float>(parts[1]), parts[2]);
}

} // namespace sm::data_tool
