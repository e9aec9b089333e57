// The values inside files and lists: dates and times, numbers, durations, and
// the sport names.
#include "importers/date_time.h"
#include "importers/sport_names.h"
#include "importers/text_values.h"

#include <gtest/gtest.h>

namespace sm::importers {
namespace {

// Text without a zone is read as UTC, and neither it nor a Z gives an offset. With an offset the
// clock time is moved back to UTC and the offset kept beside it: 11:12:54+01:00 and 05:12:54-0500
// both mean 10:12:54 UTC, with 3600 and -18000.
TEST(DateTime, Iso8601) {
    const struct {
        std::string_view text;
        double utc_s;
        std::optional<std::int32_t> offset;
    } cases[] = {
        {"1970-01-01", 0, std::nullopt},
        {"2019-03-05T10:12:54Z", 1551780774, std::nullopt},
        {"2021-07-04T11:23:19.418000Z", 1625397799.418, std::nullopt},
        {"2019-03-05 10:12:54", 1551780774, std::nullopt},
        {"2019-03-05T11:12:54+01:00", 1551780774, 3600},
        {"2019-03-05T05:12:54-0500", 1551780774, -18000},
        {"2019-03-05T12:12:54,5+02", 1551780774.5, 7200},
        {"  2000-02-29T00:00Z ", 951782400, std::nullopt},
    };
    for (const auto& test : cases) {
        const auto stamp = parse_iso8601(test.text);
        ASSERT_TRUE(stamp) << test.text;
        // A double near 1.6e9 has steps of about 2.4e-7, so 1625397799.418 is not held exactly and
        // needs a tolerance.
        EXPECT_NEAR(stamp->utc_s, test.utc_s, 1e-6) << test.text;
        EXPECT_EQ(stamp->utc_offset_s, test.offset) << test.text;
    }
    // These fail for a month without its leading zero, 29 February in a common year, hour 25, an
    // unknown zone letter, a one-digit offset and a date without separators.
    for (std::string_view bad : {"", "2019-3-5", "2019-02-29", "2019-03-05T25:00:00Z",
                                 "2019-03-05T10:12:54Q", "2019-03-05T10:12:54+1", "20190305"})
        EXPECT_FALSE(parse_iso8601(bad)) << bad;
}

// The 12-hour clock is the trap here: 12:05 AM is five minutes after midnight, 1551744000 + 300.
// An hour of 13 with PM, a day the month lacks and a date without a time all give no value.
TEST(DateTime, MonthNameDates) {
    const struct {
        std::string_view text;
        std::optional<double> utc_s;
    } cases[] = {
        {"Mar 5, 2019, 10:12:54 AM", 1551780774},
        {"Mar 5, 2019, 10:12:54 PM", 1551780774 + 12 * 3600},
        {"Mar 5, 2019, 12:05:00 AM", 1551744300},
        {"5 Mar 2019, 10:12:54", 1551780774},
        {"Feb 30, 2019, 10:12:54 AM", std::nullopt},
        {"Mar 5, 2019, 13:12:54 PM", std::nullopt},
        {"Mar 5, 2019", std::nullopt},
    };
    for (const auto& test : cases) {
        const auto stamp = parse_month_name_date(test.text);
        // Comparing presence first means that a stamp inside the if below has an expected value to
        // be compared with.
        ASSERT_EQ(stamp.has_value(), test.utc_s.has_value()) << test.text;
        if (stamp) {
            EXPECT_EQ(stamp->utc_s, *test.utc_s) << test.text;
        }
    }
}

// The sign says which character starts the fraction, so 10,02 is 10.02 under Comma. It does not
// overrule text that holds both characters: 1,234.5 is 1234.5 under either sign. A unit after the
// number, or nan, gives no value.
TEST(FieldValues, DecimalsAndDurations) {
    const struct {
        std::string_view text;
        DecimalSign sign;
        std::optional<double> value;
    } decimals[] = {
        {"10.02", DecimalSign::Point, 10.02},       {"1,234.5", DecimalSign::Point, 1234.5},
        {"10,02", DecimalSign::Comma, 10.02},       {"1.234,5", DecimalSign::Comma, 1234.5},
        {"1 234,5", DecimalSign::Comma, 1234.5},    {"1,234.5", DecimalSign::Comma, 1234.5},
        {"--", DecimalSign::Point, std::nullopt},   {"", DecimalSign::Point, std::nullopt},
        {"12km", DecimalSign::Point, std::nullopt}, {"nan", DecimalSign::Point, std::nullopt},
    };
    for (const auto& test : decimals)
        EXPECT_EQ(parse_decimal(test.text, test.sign), test.value) << test.text;
    // Parts count from the right as seconds, minutes and hours: 45:12 is 45 * 60 + 12 = 2712, and
    // a lone number is seconds. Sixty minutes beside an hour, a fourth part and a negative number
    // are refused.
    const struct {
        std::string_view text;
        std::optional<double> seconds;
    } durations[] = {
        {"1234", 1234},
        {"1234.5", 1234.5},
        {"45:12", 2712},
        {"01:02:03", 3723},
        {"01:02:03.4", 3723.4},
        {"1:60:00", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"--", std::nullopt},
        {"-5", std::nullopt},
    };
    for (const auto& test : durations) {
        const auto seconds = parse_duration(test.text, DecimalSign::Point);
        ASSERT_EQ(seconds.has_value(), test.seconds.has_value()) << test.text;
        if (seconds) {
            EXPECT_NEAR(*seconds, *test.seconds, 1e-9) << test.text;
        }
    }
}

// Case is ignored beyond ASCII too, as the capital À shows, and an empty name stays empty and does
// not become other.
TEST(SportNames, OneSpellingPerSport) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Running", "running"},
        {"run", "running"},
        {"9", "running"},
        {"Trail Run", "trail_running"},
        {"Treadmill Running", "treadmill_running"},
        {"Laufen", "running"},
        {"Course à pied", "running"},
        {"COURSE À PIED", "running"},
        {"Biking", "cycling"},
        {"Ride", "cycling"},
        {"Other", "other"},
        {"Weight Training", "weight_training"},
        {"", ""},
    };
    for (const auto& [text, sport] : cases)
        EXPECT_EQ(sport_name(text), sport) << text;
}

} // namespace
} // namespace sm::importers
