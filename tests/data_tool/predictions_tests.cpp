// Riegel's formula and the VDOT against published figures, and the training paces.
#include "data_tool/predictions.h"
#include "data_tool/run_values.h"
#include "tool_run.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

using namespace data_tool;

TEST(Predictions, RiegelAndVdotMeetThePublishedFigures) {
    // VDOT of a 20:00 5 km about 49.8; of a 40:00 10 km about 51.9 (the tables
    // give 52 for 40:03); of a 3:00:00 marathon about 53.5.
    EXPECT_NEAR(vdot(5000, 20), 49.8, 0.05);
    EXPECT_NEAR(vdot(10000, 40), 51.9, 0.05);
    EXPECT_NEAR(vdot(42195, 180), 53.5, 0.05);
    // By Riegel a 25:00 5 km gives a 1:55 half marathon, a 40:00 10 km a 3:04 marathon.
    EXPECT_EQ(time_text(riegel_time(25, 5000, 21097.5)), "1:55:00");
    EXPECT_EQ(time_text(riegel_time(40, 10000, 42195)), "3:04:00");
    // The VDOT time of a distance gives back its VDOT; the published VDOT 50
    // marathon is 3:10:49.
    for (const double metres : {1609.344, 5000.0, 42195.0})
        EXPECT_NEAR(vdot(metres, vdot_time(49.8, metres)), 49.8, 1e-6) << metres;
    EXPECT_NEAR(vdot_time(50, 42195), 190 + 49 / 60.0, 0.5);
}

TEST(Predictions, TrainingPacesComeCloseToThePublishedOnesOfVdot50) {
    // The published per-mile paces of VDOT 50: marathon 7:17, threshold 6:51,
    // repetition 5:56 (89 s a 400 m); each within a few seconds.
    const auto mile_pace = [](std::string_view name) {
        for (const TrainingPace& pace : training_paces)
            if (pace.name == name)
                return metres_per_mile / speed_at_fraction(50, training_fraction(pace, 50)) * 60;
        return 0.0;
    };
    EXPECT_NEAR(mile_pace("marathon"), 7 * 60 + 17, 3);
    EXPECT_NEAR(mile_pace("threshold"), 6 * 60 + 51, 3);
    EXPECT_NEAR(mile_pace("repetition"), 5 * 60 + 56, 3);
    EXPECT_LT(mile_pace("interval"), mile_pace("threshold"));
    EXPECT_GT(mile_pace("easy"), mile_pace("marathon"));
}

TEST(Predictions, TheCommandShowsBothPredictionsAndTheCoachingRow) {
    const ToolResult five = run_tool({"predict", "20:00", "5k", "--json"});
    ASSERT_EQ(five.status, 0) << five.err;
    EXPECT_NE(five.out.find("\"vdot\": 49.8"), std::string::npos) << five.out;
    // The coaching screen keys a 5 km time by twice it plus one: 41 minutes.
    EXPECT_NE(five.out.find("\"ten_km_minutes\": 41, \"interval_per_mile\": \"6:08\""),
              std::string::npos);
    const ToolResult ten = run_tool({"predict", "40:30", "10k"});
    EXPECT_NE(ten.out.find("row 40 (10 km minutes) for 40:30 at 10 km"), std::string::npos)
        << ten.out;
    const ToolResult half = run_tool({"predict", "1:55:00", "half", "--csv"});
    EXPECT_NE(half.out.find("\r\n5 km,0:25:00,8:03,"), std::string::npos) << half.out;
}

TEST(Predictions, BestTakesTheRaceOfTheLastTwelveMonthsWithTheBestVdot) {
    TempFolder folder;
    // A fast 5 km of 1988 falls out of the 12 months before the last run.
    folder.write("88.DAT", "R, 5  1 88 3.1  17  0 \r\n");
    folder.write("89.DAT", "R, 6  1 89 3.1  20  0 \r\nR, 7  1 89 6.2  41  0 \r\n"
                           "T, 8  1 89 5  40  0 \r\n");
    const ToolResult result = run_tool({"predict", "--best", "--dir", folder.path().string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("From 41:00 at 9.978 km (6.2 mi) on 1989-07-01, 89.DAT line 2"),
              std::string::npos)
        << result.out;
}

} // namespace
} // namespace sm::tests
