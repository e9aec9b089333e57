// Times and distances typed on the command line, and the errors of a wrong one.
#include "data_tool/report_options.h"
#include "tool_run.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

// Without a colon the text is minutes, with one it is minutes and seconds, with two it is hours,
// minutes and seconds. Minutes may pass 59 only when they lead, so 61:30 is 61.5 but 1:60:00 is
// refused. Seconds need two digits and stay under 60; a fraction is taken in the last part only,
// as in 0:59.5 but not 20.5:00.
TEST(ReportOptions, TimesAreHoursMinutesSecondsOrMinutes) {
    struct Case {
        const char* text;
        std::optional<double> minutes;
    };
    const Case cases[] = {
        {"20:00", 20},   {"1:35:10", 95 + 10 / 60.0},
        {"42.5", 42.5},  {"3:00:00", 180},
        {"61:30", 61.5}, {"0:59.5", 59.5 / 60},
        {"61:99", {}},   {"1:60:00", {}},
        {"20:5", {}},    {"20:", {}},
        {":30", {}},     {"1:2:3:4", {}},
        {"-20:00", {}},  {"20.5:00", {}},
        {"abc", {}},     {"", {}},
    };
    for (const Case& c : cases) {
        const auto minutes = data_tool::parse_time(c.text);
        // This has to stop the test on a mismatch, because the comparison below reads both
        // optionals once the parsed one has a value.
        ASSERT_EQ(minutes.has_value(), c.minutes.has_value()) << c.text;
        if (minutes) {
            EXPECT_NEAR(*minutes, *c.minutes, 1e-9) << c.text;
        }
    }
}

// Names and units are read in either case, and the result is in metres: 3.1mi is 3.1 x 1609.344 =
// 4988.9664. A bare number is refused because its unit would be a guess, and so are a unit without
// a number and a distance that is not above zero.
TEST(ReportOptions, DistancesByNameOrWithTheirUnit) {
    struct Case {
        const char* text;
        std::optional<double> metres;
    };
    const Case cases[] = {
        {"5k", 5000},       {"10K", 10000},       {"15k", 15000},    {"1mi", 1609.344},
        {"mile", 1609.344}, {"10mi", 16093.44},   {"half", 21097.5}, {"Marathon", 42195},
        {"8km", 8000},      {"3.1mi", 4988.9664}, {"1500m", 1500},   {"12", {}},
        {"5 parsecs", {}},  {"km", {}},           {"-5k", {}},       {"0km", {}},
    };
    for (const Case& c : cases) {
        const auto metres = data_tool::parse_distance(c.text);
        ASSERT_EQ(metres.has_value(), c.metres.has_value()) << c.text;
        if (metres) {
            EXPECT_NEAR(*metres, *c.metres, 1e-6) << c.text;
        }
    }
}

// Status 2 means that the command line itself is wrong, status 1 that it was understood but the
// folder gave nothing to work on.
TEST(ReportOptions, AWrongCommandLineIsAUsageErrorAndAnEmptyFolderATrouble) {
    TempFolder empty;
    const std::string dir = empty.path().string();
    struct Case {
        // An initializer_list only points at its strings. They live as long as the array because
        // they are written inside its braces; a list built elsewhere and stored here could outlive
        // its strings. Each list needs at least one entry, as the failure message reads the first.
        std::initializer_list<std::string> arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"predict", "61:99", "5k"}, 2, "'61:99' is no time"},
        {{"predict", "20:00", "5 leagues"}, 2, "unknown distance '5 leagues'"},
        {{"predict", "20:00"}, 2, "give a TIME and a DISTANCE"},
        {{"totals", "--by", "fortnight"}, 2, "--by takes week, month or year"},
        {{"totals", "--week-start", "someday"}, 2, "--week-start takes a day"},
        {{"totals", "--today", "2024-02-30"}, 2, "--today takes a date"},
        {{"records", "--year", "89"}, 2, "--year takes a four-digit year"},
        {{"export", "--format", "xml"}, 2, "--format takes csv or jsonl"},
        {{"check", "--pivot", "x"}, 2, "--pivot needs a whole number"},
        {{"check", "--colour"}, 2, "unknown option --colour"},
        {{"totals", "--dir", dir}, 1, "no year files (YY.DAT) in"},
        {{"predict", "--best", "--dir", dir}, 1, "no year files"},
        {{"check", "--dir", dir + "/missing"}, 1, "cannot read the folder"},
    };
    for (const Case& c : cases) {
        const ToolResult result = run_tool(c.arguments);
        EXPECT_EQ(result.status, c.status) << *c.arguments.begin() << " " << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // Errors go to the error stream alone, so output sent to a file or another program never
        // gets a message mixed in.
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

} // namespace
} // namespace sm::tests
