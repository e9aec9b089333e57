// One small year file per fault the check reports, and a sound one.
#include "data_tool/year_checks.h"
#include "tool_run.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

using data_tool::FaultKind;

const std::string good = "T, 3  15 89 5.2  40  30 \r\n";

std::string runs(int count) {
    std::string bytes;
    for (int index = 0; index < count; ++index)
        bytes += good;
    return bytes;
}

// Each case must give exactly one fault, so a bad line may not set off a second kind. Only the
// refused loads carry an error code; the other faults are reported although the program loads the
// file.
TEST(YearChecks, EachFaultIsFoundWithItsLine) {
    struct Case {
        const char* name;
        std::string bytes;
        FaultKind kind;
        int line;
        std::optional<int> error_code;
        bool loads;
    };
    // Two refusals are numbers too large to hold: 40000 is over 32767, the top of a signed 16-bit
    // integer, and 1E+30 minutes over 1E-30 miles is a pace of 1E+60, far beyond single
    // precision's 3.4E+38. Both give error 6, while data that runs out gives 62. For the file of
    // 366 runs, the line is that of the first run over the limit.
    const Case cases[] = {
        {"data ends inside a run", good + "T, 3  16 89 5\r\n", FaultKind::LoadRefused, 2, 62,
         false},
        {"day out of range", good + good + "T, 3  40000 89 5  40  0 \r\n", FaultKind::LoadRefused,
         3, 6, false},
        {"pace too large", "T, 3  15 89 1E-30  1E+30  0 \r\n", FaultKind::LoadRefused, 1, 6, false},
        {"366 runs", runs(366), FaultKind::TooManyRuns, 366, {}, true},
        {"last line not whole",
         good + "T, 3  16 89 5  40  0",
         FaultKind::LineNotWhole,
         2,
         {},
         true},
        {"data after 1Ah", good + "\x1A" + good, FaultKind::DataAfterEndMarker, 2, {}, true},
        {"February 30", "T, 2  30 89 5  40  0 \r\n", FaultKind::NoSuchDate, 1, {}, true},
        {"month 13", good + "T, 13  1 89 5  40  0 \r\n", FaultKind::NoSuchDate, 2, {}, true},
        {"month 3.5", "T, 3.5  1 89 5  40  0 \r\n", FaultKind::NoSuchDate, 1, {}, true},
        {"zero distance", "R, 3  1 89 0  40  0 \r\n", FaultKind::DistanceNotPositive, 1, {}, true},
        {"negative distance",
         "R, 3  1 89 -3  40  0 \r\n",
         FaultKind::DistanceNotPositive,
         1,
         {},
         true},
        {"run type X", good + "X, 3  1 89 3  40  0 \r\n", FaultKind::UnknownRunType, 2, {}, true},
    };
    for (const Case& c : cases) {
        const data_tool::YearCheck check = data_tool::check_year_file(c.bytes, 1989);
        ASSERT_EQ(check.faults.size(), 1u) << c.name << ": " << check.faults.back().message;
        const data_tool::Fault& fault = check.faults.front();
        EXPECT_EQ(fault.kind, c.kind) << c.name;
        EXPECT_EQ(fault.line, c.line) << c.name;
        EXPECT_EQ(fault.error_code, c.error_code) << c.name;
        EXPECT_EQ(check.loads, c.loads) << c.name;
    }
    // These sit just inside the rules: 365 runs are the most allowed, end markers with nothing but
    // markers after them are no fault, and neither is an empty file.
    EXPECT_TRUE(data_tool::check_year_file(runs(365) + "\x1A\x1A", 1989).faults.empty());
    EXPECT_TRUE(data_tool::check_year_file("", 1989).faults.empty());
    // Past the 365 runs the program loads, a broken run does not stop its load.
    const auto past = data_tool::check_year_file(runs(366) + "T, 3\r\n", 1989);
    EXPECT_TRUE(past.loads);
}

TEST(YearChecks, TheCommandTellsFileAndLineAndNeverWrites) {
    TempFolder folder;
    // February 30 does not stop a load, yet it must still make the command exit with 1.
    const std::string damaged = good + "T, 2  30 89 5  40  0 \r\n";
    folder.write("89.DAT", damaged);
    folder.write("90.DAT", good);
    const ToolResult result = run_tool({"check", "--dir", folder.path().string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("89.DAT line 2: no such date in 1989: month 2, day 30"),
              std::string::npos)
        << result.out;
    // The sound 90.DAT adds nothing to the count, which covers the whole folder.
    EXPECT_NE(result.out.find("1 fault found."), std::string::npos);
    // Byte for byte the same, so the check has neither mended nor rewritten the file.
    EXPECT_EQ(folder.read("89.DAT"), damaged);
    // Replacing the one bad file is enough to bring the status back to 0.
    folder.write("89.DAT", good);
    EXPECT_EQ(run_tool({"check", "--dir", folder.path().string()}).status, 0);
}

} // namespace
} // namespace sm::tests
