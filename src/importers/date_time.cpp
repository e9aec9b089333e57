// Hand-written parsers for the few date forms the readers meet; std::chrono's
// parse is missing from the standard libraries this builds with.
#include "importers/date_time.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace sm::importers {

namespace {

// Turns date texts into seconds since 1970 and converts between calendar dates and day numbers.
// parse_iso8601 walks through its text from left to right with a Cursor, while
// parse_month_name_date cuts its text into words and tells each by its form, in whatever order
// they come. Both check the date before days_from_civil and the clock before seconds_of, since
// neither of those checks its arguments. A text that does not fit gives nothing rather than a
// partial result.
bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold for non-ASCII bytes.
char lower(char character) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Reads fixed-width numbers and single characters from the front of a text.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool at_end() const { return m_text.empty(); }
    char peek() const { return m_text.empty() ? '\0' : m_text.front(); }

    bool take(char character) {
        if (peek() != character)
            return false;
        m_text.remove_prefix(1);
        return true;
    }

    // Takes exactly count digits or, on failure, consumes nothing. Further digits stay in the
    // text, where the caller's next take() refuses them. The callers ask for at most 4, so the
    // value cannot overflow.
    std::optional<int> digits(std::size_t count) {
        if (m_text.size() < count)
            return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!is_digit(m_text[i]))
                return std::nullopt;
            value = value * 10 + (m_text[i] - '0');
        }
        m_text.remove_prefix(count);
        return value;
    }

    // The digits after a decimal sign, as a fraction of one.
    double fraction() {
        // For "418" the sum is 0.4 + 0.01 + 0.008. Without digits the result is 0, so a clock
        // ending in its decimal sign is accepted.
        double value = 0;
        double scale = 0.1;
        while (is_digit(peek())) {
            value += (m_text.front() - '0') * scale;
            scale /= 10;
            m_text.remove_prefix(1);
        }
        return value;
    }

  private:
    std::string_view m_text;
};

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    double fraction = 0;
};

// Second 60 is let through for leap seconds; seconds_of then gives the first second of the next
// minute. Lower bounds need no test, as Cursor::digits cannot return a negative number.
bool is_valid_clock(const ClockTime& clock) {
    return clock.hour <= 23 && clock.minute <= 59 && clock.second <= 60;
}

// hh:mm[:ss[.fff]]
std::optional<ClockTime> read_clock(Cursor& cursor, std::size_t hour_digits) {
    ClockTime clock;
    // The ranges are not checked here, because a 12-hour clock has to be converted first. Each
    // caller runs is_valid_clock on the final value.
    const auto hour = cursor.digits(hour_digits);
    if (!hour || !cursor.take(':'))
        return std::nullopt;
    const auto minute = cursor.digits(2);
    if (!minute)
        return std::nullopt;
    clock.hour = *hour;
    clock.minute = *minute;
    if (cursor.take(':')) {
        const auto second = cursor.digits(2);
        if (!second)
            return std::nullopt;
        clock.second = *second;
        if (cursor.take('.') || cursor.take(','))
            clock.fraction = cursor.fraction();
    }
    return clock;
}

double seconds_of(std::int64_t days, const ClockTime& clock) {
    return static_cast<double>(days * 86400 + clock.hour * 3600 + clock.minute * 60 +
                               clock.second) +
           clock.fraction;
}

std::optional<int> month_from_name(std::string_view word) {
    static constexpr std::array<std::string_view, 12> names = {
        "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    if (word.size() < 3)
        return std::nullopt;
    // Only the first three letters count, so "Sep", "Sept" and "September" all give 9.
    std::string start;
    for (char character : word.substr(0, 3))
        start.push_back(lower(character));
    for (std::size_t i = 0; i < names.size(); ++i)
        if (start == names[i])
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::optional<int> small_number(std::string_view word) {
    if (word.empty() || word.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char character : word) {
        if (!is_digit(character))
            return std::nullopt;
        value = value * 10 + (character - '0');
    }
    return value;
}

} // namespace

// Starting the year in March puts the leap day at its end, so month lengths before it do not
// depend on the year. For 1970-01-01 the year becomes 1969: era 4, year of era 369, day of year
// 306, day of era 135080, and 4 * 146097 + 135080 - 719468 = 0.
std::int64_t days_from_civil(std::int64_t year, int month, int day) {
    // Howard Hinnant's algorithm: years counted from March, in 400-year eras.
    year -= month <= 2 ? 1 : 0;
    // Division rounds towards zero, so negative years are shifted first: year -1 gives -400 / 400
    // = era -1, and the year of the era stays within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t year_of_era = year - era * 400;
    const std::int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t day_of_era =
        year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

CivilDate civil_from_days(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t day_of_era = days - era * 146097;
    // The corrections take out the leap days before dividing by 365. On the last day of an era,
    // 146096, they give (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400,
    // a year too many.
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;
    const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
    const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
    // January and February belong to the March-based year before, hence the added 1.
    return {year_of_era + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool is_leap_year(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(std::int64_t year, int month) {
    static constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return lengths[static_cast<std::size_t>(month - 1)] +
           (month == 2 && is_leap_year(year) ? 1 : 0);
}

bool is_valid_date(std::int64_t year, int month, int day) {
    // The month has to be tested first, since days_in_month uses it as an index into a table of
    // 12.
    return month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(year, month);
}

std::optional<TimeStamp> parse_iso8601(std::string_view text) {
    Cursor cursor(trimmed(text));
    const auto year = cursor.digits(4);
    if (!year || !cursor.take('-'))
        return std::nullopt;
    const auto month = cursor.digits(2);
    if (!month || !cursor.take('-'))
        return std::nullopt;
    const auto day = cursor.digits(2);
    if (!day || !is_valid_date(*year, *month, *day))
        return std::nullopt;
    const std::int64_t days = days_from_civil(*year, *month, *day);
    if (cursor.at_end())
        return TimeStamp{seconds_of(days, {}), std::nullopt};
    if (!(cursor.take('T') || cursor.take('t') || cursor.take(' ')))
        return std::nullopt;
    const auto clock = read_clock(cursor, 2);
    if (!clock || !is_valid_clock(*clock))
        return std::nullopt;
    TimeStamp stamp{seconds_of(days, *clock), std::nullopt};
    if (cursor.take('Z') || cursor.take('z'))
        return cursor.at_end() ? std::optional(stamp) : std::nullopt;
    if (cursor.at_end())
        return stamp;
    // Read before take() consumes it, as the sign is needed again once the digits are known.
    const char sign = cursor.peek();
    if (!(cursor.take('+') || cursor.take('-')))
        return std::nullopt;
    const auto offset_hours = cursor.digits(2);
    if (!offset_hours || *offset_hours > 18)
        return std::nullopt;
    int offset_minutes = 0;
    if (!cursor.at_end()) {
        // The result is ignored because the colon is optional, but after it two digits must
        // follow: "+01:" is refused.
        cursor.take(':');
        const auto minutes = cursor.digits(2);
        if (!minutes || *minutes > 59 || !cursor.at_end())
            return std::nullopt;
        offset_minutes = *minutes;
    }
    const std::int32_t offset =
        (sign == '-' ? -1 : 1) * (*offset_hours * 3600 + offset_minutes * 60);
    // The text holds local time, so the offset is subtracted: 10:12:54 with "+01:00" becomes
    // 09:12:54 UTC. The sign covers hours and minutes alike, so "-03:30" is -12600.
    stamp.utc_s -= offset;
    stamp.utc_offset_s = offset;
    return stamp;
}

std::optional<TimeStamp> parse_month_name_date(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // Runs one step past the last character so that the last word is stored too. Separators in a
    // row give no empty words.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ' || text[i] == ',') {
            if (i > start)
                words.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    std::optional<int> month, day, year;
    std::optional<ClockTime> clock;
    std::optional<bool> afternoon;
    for (std::string_view word : words) {
        if (word.find(':') != std::string_view::npos && !clock) {
            const std::size_t hour_digits = word.find(':');
            if (hour_digits < 1 || hour_digits > 2)
                return std::nullopt;
            Cursor cursor(word);
            clock = read_clock(cursor, hour_digits);
            if (!clock || !cursor.at_end())
                return std::nullopt;
        } else if (const auto number = small_number(word)) {
            // The length decides the role: four digits are the year, one or two the day. This lets
            // "Mar 5, 2019" and "5 Mar 2019" share one path; three digits, or a second day or
            // year, are refused.
            if (word.size() == 4 && !year)
                year = number;
            else if (word.size() <= 2 && !day)
                day = number;
            else
                return std::nullopt;
        } else if (word.size() == 2 && (lower(word[1]) == 'm') &&
                   (lower(word[0]) == 'a' || lower(word[0]) == 'p')) {
            afternoon = lower(word[0]) == 'p';
        } else if (const auto named = month_from_name(word); named && !month) {
            month = named;
        } else {
            return std::nullopt;
        }
    }
    if (!month || !day || !year || !clock || !is_valid_date(*year, *month, *day))
        return std::nullopt;
    // The remainder makes 12 behave as 0: 12 AM gives 0, 12 PM gives 12 and 10 PM gives 22. An
    // hour of 0 or 13 beside AM or PM is refused; without either word the hour is taken as
    // written.
    if (afternoon) {
        if (clock->hour < 1 || clock->hour > 12)
            return std::nullopt;
        clock->hour = clock->hour % 12 + (*afternoon ? 12 : 0);
    }
    if (!is_valid_clock(*clock))
        return std::nullopt;
    return TimeStamp{seconds_of(days_from_civil(*year, *month, *day), *clock), std::nullopt};
}

} // namespace sm::importers
