// Dates of runs, weeks and their year-earlier twins, and the century of a
// two-digit year file as the commands apply it.
#include "data_tool/calendar.h"
#include "data_tool/totals.h"
#include "tool_run.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

using data_tool::Date;

// 1900 and 2000 separate the century rule from the plain four-year rule. The month is a float, as
// in the year file, so 3.5 must be refused and not cut down to March.
TEST(Calendar, OnlyDaysThatExistAreDates) {
    struct Case {
        int year;
        float month;
        int day;
        bool exists;
    };
    const Case cases[] = {{1989, 2, 28, true},  {1989, 2, 29, false}, {1988, 2, 29, true},
                          {2000, 2, 29, true},  {1900, 2, 29, false}, {1989, 2, 30, false},
                          {1989, 13, 1, false}, {1989, 0, 1, false},  {1989, 3.5f, 1, false},
                          {1989, 4, 31, false}, {1989, 12, 31, true}, {1989, 1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(data_tool::run_date(c.year, c.month, c.day).has_value(), c.exists)
            << c.year << " " << c.month << " " << c.day;
}

TEST(Calendar, WeeksStartOnTheirDayAcrossYearEndsAndLeapDays) {
    struct Case {
        Date date;
        int week_start; // 0 Monday, 6 Sunday
        Date first;
    };
    const Case cases[] = {
        {{2005, 1, 1}, 0, {2004, 12, 27}}, // a Saturday: the week began in the old year
        {{2024, 12, 31}, 0, {2024, 12, 30}}, {{2025, 1, 5}, 0, {2024, 12, 30}},
        {{2025, 1, 5}, 6, {2025, 1, 5}},   // a Sunday starts its own week from Sunday
        {{2024, 3, 1}, 0, {2024, 2, 26}},  // across the leap day
        {{2024, 2, 29}, 3, {2024, 2, 29}}, // the leap day is a Thursday
        {{1989, 1, 2}, 0, {1989, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data_tool::week_first_day(c.date, c.week_start), c.first)
            << data_tool::iso_date(c.date);

    // The week a year earlier is 52 weeks back, so it starts on the same weekday.
    const auto week = data_tool::period_of({2025, 1, 1}, data_tool::PeriodKind::Week, 0);
    // 2025-01-01 is a Wednesday, so its week began on Monday, 2024-12-30. Going back 364 days
    // gives 2024-01-01, again a Monday.
    EXPECT_EQ(week.label, "2024-12-30");
    EXPECT_EQ(week.last, (Date{2025, 1, 5}));
    EXPECT_EQ(week.earlier_first, (Date{2024, 1, 1}));
    EXPECT_EQ(week.earlier_last, (Date{2024, 1, 7}));
    const auto february = data_tool::period_of({2025, 2, 3}, data_tool::PeriodKind::Month, 0);
    // The earlier month ends on its own last day: February 2025 has 28 days, but its twin in 2024
    // runs to the 29th.
    EXPECT_EQ(february.earlier_last, (Date{2024, 2, 29}));
    EXPECT_EQ(data_tool::parse_iso_date("2024-02-29"), (Date{2024, 2, 29}));
    EXPECT_FALSE(data_tool::parse_iso_date("2023-02-29"));
    // This day exists, but the month lacks its leading zero.
    EXPECT_FALSE(data_tool::parse_iso_date("2023-2-28"));
}

TEST(Calendar, TheYearToDateOfALeapDayMeetsTheTwentyEighthAYearEarlier) {
    TempFolder folder;
    // The run on March 1 lies after the earlier period's end. Were it counted, the twin would show
    // 2 runs and 9 miles, not 1 run and 5 miles.
    folder.write("23.DAT", "T, 2  28 23 5  40  0 \r\nT, 3  1 23 4  30  0 \r\n");
    folder.write("24.DAT", "T, 1  3 24 6  48  0 \r\nT, 2  29 24 3  24  0 \r\n");
    const auto result = run_tool({"totals", "--dir", folder.path().string(), "--csv"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The 2024 runs add up to 6 + 3 = 9 miles in 48 + 24 = 72 minutes, shown as 1:12:00 and 8:00 a
    // mile.
    EXPECT_NE(result.out.find("2024 to 02-29,2024-01-01,2024-02-29,2,9.0,1:12:00,8:00,"
                              "1,5.0,0:40:00,8:00,2023-01-01,2023-02-28"),
              std::string::npos)
        << result.out;
}

TEST(Calendar, ThePivotNamesTheCenturyOfEveryCommand) {
    TempFolder folder;
    folder.write("05.DAT", "T, 7  4 05 3  24  0 \r\n");
    struct Case {
        const char* pivot;
        const char* date;
    };
    // Year 05 is below pivots 70 and 6, which gives 2005, but equals pivot 5, and an equal year
    // already belongs to the 1900s.
    for (const Case c :
         {Case{"70", "2005-07-04"}, Case{"5", "1905-07-04"}, Case{"6", "2005-07-04"}}) {
        const auto result =
            run_tool({"export", "--dir", folder.path().string(), "--pivot", c.pivot});
        // The line end in front ties the date to the start of a row below the header.
        EXPECT_NE(result.out.find(std::string("\r\n") + c.date + ",T,"), std::string::npos)
            << c.pivot << "\n"
            << result.out;
    }
    // Each command that takes years from the files must state the same rule in its help.
    for (const char* command : {"export", "check", "totals", "records", "predict"}) {
        const auto help = run_tool({command, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("a two-digit year YY means 19YY when YY >= pivot, else 20YY"),
                  std::string::npos)
            << command;
    }
}

} // namespace
} // namespace sm::tests
