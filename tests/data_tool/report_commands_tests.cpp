// The report commands over small folders: the export's fields, the totals beside
// a year earlier, and a year file the program cannot load.
#include "tool_run.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

TEST(ReportCommands, ExportWritesTheStoredNumbersAndTheDerivedFields) {
    TempFolder folder;
    // The second run tests odd but loadable numbers: 1E+07 minutes are 166666 hours and 40
    // minutes, and over .5 miles they give a pace of 20000000 minutes. The hours and minutes
    // therefore have no upper width.
    folder.write("89.DAT", "T, 3  15 89 5.2  40  30 \r\nR, 4  1 89 .5  1E+07  0 \r\n"
                           "T, 2  30 89 3  24  0 \r\n");
    const std::string dir = folder.path().string();
    const ToolResult csv = run_tool({"export", "--dir", dir});
    // Miles, minutes and seconds come out in their stored spelling, such as .5 and 1E+07, while
    // kilometres and paces are worked out: 5.2 miles are 8.37 km, and 40:30 over them is 7:47 a
    // mile.
    EXPECT_EQ(
        csv.out,
        "date,type,miles,kilometres,time,minutes,seconds,pace_per_mile,pace_per_km,file,line\r\n"
        "1989-03-15,T,5.2,8.37,0:40:30,40,30,7:47,4:50,89.DAT,1\r\n"
        "1989-04-01,R,.5,0.80,166666:40:00,1E+07,0,20000000:00,12427424:00,89.DAT,2\r\n"
        ",T,3,4.83,0:24:00,24,0,8:00,4:58,89.DAT,3\r\n");
    // A run with no real date keeps its numbers, but its date is lost: told, exit 1.
    EXPECT_EQ(csv.status, 1);
    EXPECT_NE(csv.err.find("89.DAT line 3: month 2, day 30 is no date"), std::string::npos);
    const ToolResult lines = run_tool({"export", "--dir", dir, "--format", "jsonl"});
    // Only the first line is compared. Stored numbers are quoted so that their spelling survives;
    // kilometres and line are plain JSON numbers.
    EXPECT_EQ(
        lines.out.substr(0, lines.out.find('\n')),
        "{\"date\": \"1989-03-15\", \"type\": \"T\", \"miles\": \"5.2\", \"kilometres\": 8.37, "
        "\"time\": \"0:40:30\", \"minutes\": \"40\", \"seconds\": \"30\", \"pace_per_mile\": "
        "\"7:47\", \"pace_per_km\": \"4:50\", \"file\": \"89.DAT\", \"line\": 1}");
}

TEST(ReportCommands, TotalsSetEachWeekBesideTheWeekAYearEarlier) {
    TempFolder folder;
    // 2024-01-01 is a Monday; 52 weeks on, 2024-12-30 starts the week across the year end.
    folder.write("24.DAT", "T, 1  2 24 5  40  0 \r\nR, 1  6 24 3.1  20  0 \r\n"
                           "T, 12  31 24 6  45  0 \r\nT, 1  1 24 4  30  0 \r\n");
    folder.write("25.DAT", "T, 1  3 25 4  30  0 \r\n");
    const std::string dir = folder.path().string();
    const ToolResult weeks = run_tool({"totals", "--dir", dir, "--by", "week", "--csv"});
    EXPECT_EQ(weeks.status, 0) << weeks.err;
    // The week takes 6 miles from 24.DAT and 4 from 25.DAT: 10.0 miles in 75 minutes, or 7:30 a
    // mile. The week 52 weeks before has 5 + 3.1 + 4 = 12.1 miles in 90 minutes, or 7:26.
    EXPECT_NE(weeks.out.find("\r\n2024-12-30,2024-12-30,2025-01-05,2,10.0,1:15:00,7:30,"
                             "3,12.1,1:30:00,7:26,2024-01-01,2024-01-07\r\n"),
              std::string::npos)
        << weeks.out;
    const ToolResult races = run_tool({"totals", "--dir", dir, "--by", "year", "--races", "--csv"});
    // Only the R run is left with --races, and the year before has no runs, hence the 0 that
    // starts its fields.
    EXPECT_NE(races.out.find("\r\n2024,2024-01-01,2024-12-31,1,3.1,0:20:00,6:27,0,"),
              std::string::npos)
        << races.out;
    const ToolResult sunday = run_tool(
        {"totals", "--dir", dir, "--by", "week", "--week-start", "sun", "--today", "2025-01-04"});
    EXPECT_NE(sunday.out.find("weeks from Sunday"), std::string::npos);
    // The year so far is set beside the same stretch of the year before: January 1 and 2 of 2024
    // give 4 + 5 = 9.0 miles, and the race of January 6 lies past the cut.
    EXPECT_NE(sunday.out.find("2025 to 01-04     1    4.0  0:30:00     7:30     2    9.0"),
              std::string::npos)
        << sunday.out;
}

TEST(ReportCommands, AYearFileThatCannotLoadIsToldAndTheOtherYearsAreUsed) {
    TempFolder folder;
    // The second run breaks off after its month. The first is whole, yet it must be dropped with
    // the rest of the file, which is why 1988 may not appear in the output below.
    folder.write("88.DAT", "T, 3  15 88 5  40  0 \r\nT, 3\r\n");
    folder.write("89.DAT", "T, 3  15 89 6.2  45  0 \r\n");
    for (const char* command : {"export", "totals", "records"}) {
        const ToolResult result = run_tool({command, "--dir", folder.path().string()});
        // Exit 1 does not mean that there is no output: each command still reports on 1989.
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_NE(result.err.find("88.DAT line 2: the program cannot load it, error 62"),
                  std::string::npos)
            << command << ": " << result.err;
        EXPECT_EQ(result.out.find("1988"), std::string::npos) << command << ": " << result.out;
        EXPECT_NE(result.out.find("1989"), std::string::npos) << command << ": " << result.out;
    }
}

} // namespace
} // namespace sm::tests
