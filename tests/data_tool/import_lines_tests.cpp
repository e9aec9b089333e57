// From activity to year-file line: the exact bytes each format gives, the local
// date of the start, the sport rules and the values no run has.
#include "data_tool/activity_to_run.h"
#include "import_test_support.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

using data_tool::MappingOptions;
using data_tool::NewRun;
using data_tool::RunKind;
using data_tool::SkipKind;
using data_tool::Skipped;

// Checks how an activity becomes a line of a year file, at two levels. The first test sends files
// of each format through the whole command and compares bytes; the others call the mapping
// directly with an activity built in memory, which yields either a new run or a skip with its kind
// and reason. Since the date of a run can depend on the machine's zone, each test sets one through
// a guard that puts the old zone back.
constexpr std::int64_t march_5_2019_10h = 1551780000;

TEST(ImportLines, EachFormatGivesTheRunEntrysBytes) {
    const TimeZone zone("UTC0");
    TempFolder input;
    TempFolder years;
    // Named so that the file order is not the order of the starts.
    input.write("a.tcx", R"(<?xml version="1.0"?>
<TrainingCenterDatabase><Activities><Activity Sport="Running"><Id>2019-03-07T07:00:00Z</Id>
<Lap StartTime="2019-03-07T07:00:00Z"><TotalTimeSeconds>1800.4</TotalTimeSeconds>
<DistanceMeters>8046.72</DistanceMeters></Lap></Activity></Activities></TrainingCenterDatabase>)");
    input.write("b.gpx", gpx_file("2019-03-06T18:00:00Z", "2019-03-06T18:25:00Z"));
    // 10000 metres are 6.21 miles. The timer's 2900.4 seconds give 48:20, while the elapsed 3000
    // seconds would give 50:00, so the line tells which of the two was used.
    input.write("c.fit", fit_file({march_5_2019_10h, 10000, 2900.4, 3000, 1, 0, 3600}));
    // The header names Elapsed Time and Distance twice, in different units. The expected line
    // takes the distance as 10000 metres and the moving time of 2490 seconds, 41:30, and the
    // workout type Race makes it an R line.
    input.write("d/activities.csv",
                "Activity ID,Activity Date,Activity Type,Elapsed Time,Distance,Elapsed Time,"
                "Moving Time,Distance,Workout Type\n"
                "7,\"Mar 9, 2019, 8:00:00 AM\",Run,2500,10.00,2500.0,2490.0,10000.0,Race\n");
    // The program's own export, with January after March and .35 without a leading zero. Both must
    // come back unchanged: these runs are not sorted by date and their miles are not written anew.
    input.write("e.csv",
                "date,type,miles,kilometres,time,minutes,seconds,pace_per_mile,pace_per_km,file,"
                "line\r\n"
                "1989-03-15,T,5.2,8.37,40:30,40,30,7:47,4:50,89.DAT,1\r\n"
                "1989-03-18,R,3.1,4.99,20:00,20,0,6:27,4:00,89.DAT,2\r\n"
                "1989-01-02,T,.35,0.56,4:05,4,5,,,89.DAT,3\r\n");
    const ToolResult outcome = run_import({"--dir", years.path().string(), input.path().string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The starts decide the order here: c.fit comes first and a.tcx third, against the order of
    // their names.
    EXPECT_EQ(years.read("19.DAT"), "T, 3  5 19 6.21  48  20 \r\n"
                                    "T, 3  6 19 3.11  25  0 \r\n"
                                    "T, 3  7 19 5  30  0 \r\n"
                                    "R, 3  9 19 6.21  41  30 \r\n");
    // The exported runs in their own order, with the texts they had.
    EXPECT_EQ(years.read("89.DAT"), "T, 3  15 89 5.2  40  30 \r\n"
                                    "R, 3  18 89 3.1  20  0 \r\n"
                                    "T, 1  2 89 .35  4  5 \r\n");

    // A fresh folder, so the runs imported above do not count as already there. With --elapsed the
    // FIT run takes 50:00, and only b.gpx, which follows --race, becomes an R line.
    TempFolder elapsed_years;
    run_import({"--dir", elapsed_years.path().string(), "--elapsed", input / "c.fit", "--race",
                input / "b.gpx"});
    EXPECT_EQ(elapsed_years.read("19.DAT"),
              "T, 3  5 19 6.21  50  0 \r\nR, 3  6 19 3.11  25  0 \r\n");
}

// The file's own offset comes first, then the option, then the machine's zone.
TEST(ImportLines, TheDateIsTheLocalDateOfTheStart) {
    struct Case {
        const char* zone;
        std::optional<std::int32_t> file_offset;
        std::optional<std::int32_t> option_offset;
        int day;
    };
    // 2019-03-05 03:00 UTC.
    const Case cases[] = {
        {"UTC0", std::nullopt, std::nullopt, 5},
        {"EST5", std::nullopt, std::nullopt, 4}, // the machine's zone
        {"EST5", std::nullopt, 5 * 3600, 5},     // --utc-offset for files without one
        {"UTC0", -8 * 3600, 5 * 3600, 4},        // the file's own offset first
        {"UTC0", -3 * 3600, std::nullopt, 5},    // midnight is the new day
        {"JST-9", std::nullopt, std::nullopt, 5},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the former zone is back before the next one is set.
        const TimeZone zone(c.zone);
        importers::Activity activity;
        activity.sport = "running";
        activity.start_utc_s = march_5_2019_10h - 7 * 3600;
        activity.utc_offset_s = c.file_offset;
        activity.distance_m = 5000;
        activity.timer_s = 1500;
        MappingOptions options;
        options.utc_offset_s = c.option_offset;
        const auto mapped = data_tool::run_of_activity(activity, RunKind::Training, options);
        // This has to stop the test on a skip, because std::get throws when the variant holds the
        // other type.
        ASSERT_TRUE(std::holds_alternative<NewRun>(mapped)) << c.zone;
        EXPECT_EQ(std::get<NewRun>(mapped).date, (data_tool::RunDate{2019, 3, c.day})) << c.zone;
    }
}

TEST(ImportLines, SportsPacesAndValuesNoRunHas) {
    // The cases at the edge of a century rely on UTC: 4102444800 is the first second of 2100 and
    // -2208988801 the last of 1899, so another zone could move either into a year that is allowed.
    const TimeZone zone("UTC0");
    struct Case {
        const char* sport;
        const char* sub_sport;
        double metres;
        double seconds;
        std::int64_t start;
        std::optional<SkipKind> skipped; // empty: a run
        const char* reason = "";
    };
    constexpr std::int64_t start = march_5_2019_10h;
    // Each refused case breaks one rule and keeps clear of the others: 600 km in 360000 seconds is
    // an easy 10:00 a kilometre, so only the distance is wrong. Both limits for an unknown sport
    // are inclusive: 900 seconds over 5 km is exactly 3:00 and passes, 899 does not. A named run
    // may be faster, down to 1:40 a kilometre; 10 km in 900 seconds is 1:30.
    const Case cases[] = {
        {"running", "", 5000, 1500, start, {}},
        {"trail_running", "", 5000, 1500, start, {}},
        {"treadmill_running", "", 5000, 1500, start, {}},
        {"generic", "treadmill", 5000, 1500, start, {}},
        {"walking", "", 5000, 3000, start, {}}, // taken by --sport walking
        {"cycling", "", 20000, 2400, start, SkipKind::NotARun, "cycling"},
        {"swimming", "", 1500, 1800, start, SkipKind::NotARun, "swimming"},
        // Without a sport: 3:00 to 15:00 a kilometre is a run.
        {"", "", 5000, 900, start, {}},
        {"", "", 5000, 4500, start, {}},
        {"", "", 5000, 899, start, SkipKind::NotARun, "unknown sport at a ride's pace"},
        {"", "", 5000, 4501, start, SkipKind::NotARun, "unknown sport at a walking pace"},
        {"running", "", 0, 1500, start, SkipKind::Unusable, "no distance"},
        {"running", "", -5, 1500, start, SkipKind::Unusable, "no distance"},
        {"running", "", 5, 60, start, SkipKind::Unusable, "shorter than 0.01 miles"},
        {"running", "", 600000, 360000, start, SkipKind::Unusable, "distance over 500 km"},
        {"running", "", 10000, 900, start, SkipKind::Unusable, "pace faster than 1:40 a kilometre"},
        {"running", "", 5000, 0, start, SkipKind::Unusable, "no time"},
        {"running", "", 5000, 1500, 4102444800, SkipKind::Damaged},  // 2100-01-01
        {"running", "", 5000, 1500, -2208988801, SkipKind::Damaged}, // 1899-12-31
        {"running", "", 5000, 1500, -157766400, SkipKind::Unusable}, // 1965: 65.DAT is 2065
    };
    MappingOptions options;
    options.extra_sports = {"walking"};
    for (const Case& c : cases) {
        importers::Activity activity;
        activity.sport = c.sport;
        activity.sub_sport = c.sub_sport;
        activity.start_utc_s = c.start;
        activity.distance_m = c.metres;
        activity.timer_s = c.seconds;
        const auto mapped = data_tool::run_of_activity(activity, RunKind::Training, options);
        const std::string label =
            std::string(c.sport) + " " + std::to_string(c.metres) + " " + std::to_string(c.seconds);
        if (!c.skipped) {
            EXPECT_TRUE(std::holds_alternative<NewRun>(mapped)) << label;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Skipped>(mapped)) << label;
        EXPECT_EQ(std::get<Skipped>(mapped).kind, *c.skipped) << label;
        // An empty reason means that only the kind is checked.
        if (*c.reason) {
            EXPECT_EQ(std::get<Skipped>(mapped).reason, c.reason) << label;
        }
    }
}

TEST(ImportLines, MilesToHundredthsHalfUpAndSecondsToNearest) {
    // 8 metres are 0.00497 miles and go down to 0. The double nearest 2.675 lies just below it,
    // yet the result must be 2.68, so the half has to be found despite the binary error.
    const std::pair<double, float> miles[] = {
        {1609.344, 1.0f}, {8046.72, 5.0f},           {10000, 6.21f},
        {8.04672, 0.01f}, // 0.005 goes up
        {8.0, 0.0f},      {1609.344 * 2.675, 2.68f}, {42195, 26.22f},
    };
    for (const auto& [metres, expected] : miles)
        EXPECT_EQ(data_tool::miles_of_metres(metres), expected) << metres;

    const TimeZone zone("UTC0");
    // A half second goes to the even number: 2900.5 gives 2900 and 2901.5 gives 2902. Rounding
    // comes before the split into minutes, so 59.6 becomes 1:00 and not 0:60. An hour stays 60
    // minutes.
    const std::tuple<double, float, float> times[] = {
        {2900.4, 48, 20}, {2900.5, 48, 20}, {2901.5, 48, 22}, {59.6, 1, 0}, {3600, 60, 0}};
    for (const auto& [seconds, minutes, rest] : times) {
        importers::Activity activity;
        activity.sport = "running";
        activity.start_utc_s = march_5_2019_10h;
        // Short enough for the smallest time: 400 metres in 59.6 seconds is 2:29 a kilometre,
        // slower than the 1:40 limit, where 5000 metres would be refused as too fast.
        activity.distance_m = 400;
        activity.timer_s = seconds;
        const NewRun run =
            std::get<NewRun>(data_tool::run_of_activity(activity, RunKind::Training, {}));
        EXPECT_EQ(run.minutes, minutes) << seconds;
        EXPECT_EQ(run.seconds, rest) << seconds;
    }
}

} // namespace
} // namespace sm::tests
