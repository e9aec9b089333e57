// Which runs count for a standard distance, and the bests of races and training.
#include "data_tool/records.h"
#include "tool_run.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

// The shorter distances live by the flat allowance, the longer ones by the percentage. 1.04 miles
// is 0.04 from a mile, over 2 percent but under the flat 0.05, so it counts; 0.93 is 0.07 away and
// does not. 26.8 is 0.58 from the marathon's 26.22, past the 0.52 that 2 percent allows.
TEST(Records, RunsMatchADistanceWithinTwoPercentOrAFifthOfAQuarterMile) {
    struct Case {
        double miles;
        const char* distance; // nullptr: none
    };
    const Case cases[] = {
        {3.107, "5 km"},    {3.1, "5 km"},   {3.0, nullptr},   {6.2, "10 km"},
        {6.3, "10 km"},     {6.4, nullptr},  {1.0, "1 mile"},  {1.04, "1 mile"},
        {0.93, nullptr},    {9.3, "15 km"},  {10, "10 miles"}, {13.1, "half marathon"},
        {26.2, "marathon"}, {26.8, nullptr}, {0, nullptr},
    };
    for (const Case& c : cases) {
        const auto index = data_tool::matching_distance(c.miles);
        const std::string_view found = index ? data_tool::standard_distances[*index].name : "";
        // A string_view must not be built from a null pointer, so a case without a distance is
        // turned into the same text as a failed match.
        EXPECT_EQ(found, std::string_view(c.distance ? c.distance : "")) << c.miles;
    }
}

TEST(Records, RacesAndTrainingHaveTheirOwnBestsAndAYearItsOwn) {
    TempFolder folder;
    folder.write("88.DAT", "R, 5  1 88 3.107  19  50 \r\n");
    // The 15:00 race would beat the others, but February has no day 30, so it must not show up as
    // a best. The 19:40 is training and must not displace the race best either.
    folder.write("89.DAT", "R, 6  1 89 3.1  20  10 \r\nT, 6  3 89 3.1  19  40 \r\n"
                           "R, 7  1 89 6.2  41  0 \r\nR, 2  30 89 3.1  15  0 \r\n");
    const std::string dir = folder.path().string();
    const ToolResult all = run_tool({"records", "--dir", dir, "--csv"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_NE(
        all.out.find("\r\n5 km,0:19:50,1988-05-01,3.107,6:23,0:19:40,1989-06-03,3.1,6:21\r\n"),
        std::string::npos)
        << all.out;
    // No training run is near 10 km, so its four fields stay empty.
    EXPECT_NE(all.out.find("\r\n10 km,0:41:00,1989-07-01,6.2,6:37,,,,\r\n"), std::string::npos);
    const ToolResult year = run_tool({"records", "--dir", dir, "--year", "1989", "--csv"});
    // With 1988 shut out, the race best falls back from 19:50 to 20:10.
    EXPECT_NE(year.out.find("\r\n5 km,0:20:10,1989-06-01,3.1,"), std::string::npos) << year.out;
}

} // namespace
} // namespace sm::tests
