// The import's plan: one run from two files of it, runs already in the year
// file, two like runs of one day, the 365 runs of a year and merged days.
#include "data_tool/import_plan.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

using data_tool::DayMerging;
using data_tool::NewRun;
using data_tool::plan_import;
using data_tool::RunOrigin;
using data_tool::YearFolder;

constexpr std::int64_t day_s = 86400;
constexpr std::int64_t march_5_2019 = 1551744000;

NewRun activity(int day, std::int64_t at_s, float miles, float minutes, float seconds = 0,
                const char* type = "T") {
    NewRun run;
    run.date = {2019, 3, day};
    run.run_type = type;
    run.miles = miles;
    run.minutes = minutes;
    run.seconds = seconds;
    run.origin = RunOrigin::Activity;
    run.start_utc_s = march_5_2019 + (day - 5) * day_s + at_s;
    run.source = "run" + std::to_string(at_s);
    return run;
}

NewRun logged(int day, float miles, float minutes, float seconds) {
    NewRun run = activity(day, 0, miles, minutes, seconds);
    run.origin = RunOrigin::Logged;
    return run;
}

YearFolder folder_with(const std::string& bytes) {
    YearFolder folder;
    folder.files.emplace_back("19.DAT", 2019);
    folder.runs = data_tool::read_year_file(bytes, folder.files.back());
    return folder;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

TEST(ImportPlan, TwoFilesOfOneRunAreOneRunAndTwoLikeRunsOfADayAreTwo) {
    const std::vector<NewRun> runs = {
        activity(5, 7 * 3600, 6.21f, 48, 20),     // the FIT
        activity(5, 7 * 3600 + 3, 6.25f, 48, 50), // its GPX: 3 s later, within 2%
        activity(5, 18 * 3600, 6.2f, 48, 0),      // the evening run
        activity(6, 7 * 3600, 6.21f, 48, 20),     // the next day
        activity(7, 7 * 3600, 6.21f, 48, 20),     // the FIT of a race
        activity(7, 7 * 3600 + 60, 6.21f, 48, 25, "R"),
        activity(8, 7 * 3600, 6.21f, 48, 20), // not the same: time 3% apart
        activity(8, 7 * 3600 + 60, 6.21f, 49, 50),
    };
    const auto plan = plan_import(runs, {}, DayMerging::Separate);
    EXPECT_EQ(plan.same_run_twice, 2);
    ASSERT_EQ(plan.years.size(), 1u);
    EXPECT_EQ(joined(plan.years[0].lines), "T, 3  5 19 6.21  48  20 \r\n"
                                           "T, 3  5 19 6.2  48  0 \r\n"
                                           "T, 3  6 19 6.21  48  20 \r\n"
                                           "R, 3  7 19 6.21  48  20 \r\n"
                                           "T, 3  8 19 6.21  48  20 \r\n"
                                           "T, 3  8 19 6.21  49  50 \r\n");
}

TEST(ImportPlan, EachLineOfTheFileHoldsOneRun) {
    // The morning run is in the file already (as a run entry wrote it); both runs
    // of the day come in: only the evening run is added. An exported run matches
    // only a line with its very fields, and each line only once.
    const auto folder = folder_with("T, 3  5 19 6.2  48  15 \r\nT, 3  9 19 5.2  40  30 \r\n");
    const std::vector<NewRun> runs = {activity(5, 7 * 3600, 6.21f, 48, 20),
                                      activity(5, 18 * 3600, 6.2f, 48, 0), logged(9, 5.2f, 40, 30),
                                      logged(9, 5.2f, 40, 30), logged(9, 5.21f, 40, 30)};
    const auto plan = plan_import(runs, folder, DayMerging::Separate);
    ASSERT_EQ(plan.years.size(), 1u);
    EXPECT_EQ(plan.years[0].already_there, 2);
    EXPECT_EQ(joined(plan.years[0].lines), "T, 3  9 19 5.2  40  30 \r\n"
                                           "T, 3  9 19 5.21  40  30 \r\n"
                                           "T, 3  5 19 6.2  48  0 \r\n");
    const auto again =
        plan_import(runs,
                    folder_with("T, 3  5 19 6.2  48  15 \r\nT, 3  9 19 5.2  40  30 \r\n" +
                                joined(plan.years[0].lines)),
                    DayMerging::Separate);
    EXPECT_TRUE(again.years[0].lines.empty());
    EXPECT_EQ(again.years[0].already_there, 5);
}

TEST(ImportPlan, AYearHoldsAt365RunsAndMergedDaysKeepThemAll) {
    std::string bytes;
    for (int i = 0; i < 360; ++i)
        bytes += "T, 1  1 19 3  24  0 \r\n";
    const auto folder = folder_with(bytes);
    std::vector<NewRun> runs;
    for (int day = 5; day < 10; ++day) {
        runs.push_back(activity(day, 7 * 3600, 3.1f, 25, 10));
        runs.push_back(activity(day, 18 * 3600, 5.25f, 40, 55, day == 9 ? "R" : "T"));
    }
    const auto separate = plan_import(runs, folder, DayMerging::Separate);
    EXPECT_EQ(separate.years[0].lines.size(), 5u);
    EXPECT_EQ(separate.years[0].added, 5);
    EXPECT_EQ(separate.years[0].left_out, 5);

    const auto merged = plan_import(runs, folder, DayMerging::Merged);
    ASSERT_EQ(merged.years[0].lines.size(), 5u);
    EXPECT_EQ(merged.years[0].added, 10);
    EXPECT_EQ(merged.years[0].left_out, 0);
    EXPECT_EQ(merged.years[0].lines[0], "T, 3  5 19 8.35  66  5 ");
    EXPECT_EQ(merged.years[0].lines[4], "R, 3  9 19 8.35  66  5 ");
}

TEST(ImportPlan, AMergedDayLeavesTheFilesLineAndIsFoundAgain) {
    // The morning run is in the file; the evening and the late run go on one
    // new line, and importing the three again adds nothing.
    const std::string file = "T, 3  5 19 3.1  25  10 \r\n";
    const std::vector<NewRun> runs = {activity(5, 7 * 3600, 3.1f, 25, 10),
                                      activity(5, 18 * 3600, 5.25f, 40, 55),
                                      activity(5, 21 * 3600, 1, 9, 0)};
    const auto plan = plan_import(runs, folder_with(file), DayMerging::Merged);
    EXPECT_EQ(joined(plan.years[0].lines), "T, 3  5 19 6.25  49  55 \r\n");
    EXPECT_EQ(plan.years[0].already_there, 1);
    const auto again =
        plan_import(runs, folder_with(file + joined(plan.years[0].lines)), DayMerging::Merged);
    EXPECT_TRUE(again.years[0].lines.empty());
    EXPECT_EQ(again.years[0].already_there, 3);
}

TEST(ImportPlan, LinesMustReadBackAfterWhatIsThere) {
    const data_tool::YearFile file{"19.DAT", 2019};
    const std::vector<std::string> lines = {"T, 3  5 19 3.1  25  10 "};
    EXPECT_TRUE(data_tool::appended_lines_read_back("", lines, file));
    EXPECT_TRUE(
        data_tool::appended_lines_read_back("T, 1  1 19 3  24  0 \r\n\x1A\x1A", lines, file));
    EXPECT_TRUE(data_tool::appended_lines_read_back("T, 1  1 19 3  24  0 ", lines, file));
    EXPECT_FALSE(data_tool::appended_lines_read_back("T, 1  1 19 3  24  0", lines, file));
}

} // namespace
} // namespace sm::tests
