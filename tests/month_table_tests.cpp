// The month training table and its table row printer: the line and its colours,
// the two columns with the divider, pages past 30 runs, the totals and the
// average rate, the month prompt.
#include "graphics_modes.h"
#include "report_pc.h"
#include "screens/reports/month_table.h"
#include "screens/reports/table_layout.h"
#include "screens/reports/table_row_printer.h"
#include "services/text_ops.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

using platform::DisplayMode;
using namespace sm::reports;

const std::string header(table_header);
const std::string divider = services::character(179);

// The colour steps with distance: under 5 miles gives 3, from 5 to under 10 gives 14, and from 10
// up gives 13. The pairs 4.99 and 5, and 9.99 and 10, pin both limits, each of which belongs to
// the longer group.
TEST(TableRowPrinter, PrintsTheLineInItsDistanceColour) {
    struct Case {
        float miles;
        int colour;
    };
    for (const Case& c : {Case{4.99f, 3}, Case{5, 14}, Case{5.2f, 14}, Case{9.99f, 14},
                          Case{10, 13}, Case{26.2f, 13}}) {
        ReportPc pc;
        pc.screen.locate(5, 3);
        table_row_printer(pc.screen, -1, {3, 15, 89, c.miles, 40, 30, 7, 47});
        // The line starts at column 3 with a blank and the month digit, so column 5 holds the
        // slash. After printing, the foreground must be back at 7, or the next text would take on
        // the distance colour.
        EXPECT_EQ(pc.text_colour(5, 5), c.colour) << c.miles;
        EXPECT_EQ(pc.display.foreground(), 7);
        EXPECT_EQ(pc.display.background(), 1);
        EXPECT_EQ(pc.screen.cursor_row(), 6);
        EXPECT_EQ(pc.screen.cursor_column(), 1);
    }
}

// The rate is worked out from the run: 40.5 minutes over 5.2 miles is 7.788, and .788 of a minute
// is 47 seconds, hence 7:47. Run numbers start at 1 here, as the single run added is read with
// index 1.
TEST(TableRowPrinter, LineOfTheWorkedRun) {
    ReportPc pc(DisplayMode::TwoColour);
    pc.add_run("T", 3, 15, 5.2f, 40, 30);
    pc.screen.locate(4, 1);
    // In two colours no colour is set at all: setting one there would be an error.
    table_row_printer(pc.screen, 0, row_values(pc.program.year_table, 1));
    EXPECT_EQ(pc.text_at(4, 1, 35), " 3/15/89     5.2    40:30     7:47 ");
    pc.screen.locate(5, 43);
    // 6.25 miles must print as 6.3, so a half rounds up. Column 43 is where lines of the right
    // column start.
    table_row_printer(pc.screen, 0, {12, 1, 89, 6.25f, 50, 0, 8, 0});
    EXPECT_EQ(pc.text_at(5, 43, 34), "12/ 1/89     6.3    50: 0     8: 0");
}

TEST(TableLayout, StepsBeforeEachLine) {
    struct Case {
        int line;
        LineStep month;
        LineStep race;
    };
    for (const Case& c : {
             Case{1, LineStep::LeftColumn, LineStep::LeftColumn},
             Case{15, LineStep::LeftColumn, LineStep::LeftColumn},
             Case{16, LineStep::StartRightColumn, LineStep::LeftColumn},
             Case{17, LineStep::RightColumn, LineStep::LeftColumn},
             Case{18, LineStep::RightColumn, LineStep::StartRightColumn},
             Case{30, LineStep::RightColumn, LineStep::RightColumn},
             Case{31, LineStep::NewPage, LineStep::RightColumn},
             Case{34, LineStep::LeftColumn, LineStep::RightColumn},
             Case{35, LineStep::LeftColumn, LineStep::NewPage},
             Case{46, LineStep::StartRightColumn, LineStep::LeftColumn},
             Case{52, LineStep::RightColumn, LineStep::StartRightColumn},
             Case{61, LineStep::NewPage, LineStep::RightColumn},
             Case{68, LineStep::LeftColumn, LineStep::RightColumn},
             Case{69, LineStep::LeftColumn, LineStep::NewPage},
         }) {
        EXPECT_EQ(step_before_line(month_table_shape, c.line), c.month) << c.line;
        EXPECT_EQ(step_before_line(race_table_shape, c.line), c.race) << c.line;
    }
}

class MonthTable : public ::testing::TestWithParam<DisplayMode> {
  protected:
    MonthTable() : pc(GetParam()) {}

    // March runs of 1 to 20 miles, each at 8:00 a mile.
    void add_march_runs(int count) {
        // Every third run is a race, so the totals below also show that both run types count. The
        // loop number serves as day, miles and, times 8, minutes; the sum of miles is therefore
        // count * (count + 1) / 2.
        for (int i = 1; i <= count; ++i)
            pc.add_run(i % 3 == 0 ? "R" : "T", 3, static_cast<std::int16_t>(i), i, 8.0f * i, 0);
    }
    // The answer to the month prompt is queued before the table starts. The screen checks run as
    // steps while the table waits for a key, so the empty step list at the end proves that none of
    // them was skipped.
    void run_for_month(std::string_view month) {
        pc.type(std::string(month) + "\r");
        month_table(pc.program);
        EXPECT_TRUE(pc.host.steps.empty());
    }

    ReportPc pc;
};

// The miles 1 to 15 add up to 120.0; the April run would make it 123.0 if the month were not
// checked. Line n of the left column stands on row n + 3, so the fifteenth is on row 18 and row 19
// stays blank.
TEST_P(MonthTable, FifteenRunsStayInTheLeftColumn) {
    add_march_runs(15);
    pc.add_run("T", 4, 1, 3, 20, 0);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(2, 1, 37), header);
        EXPECT_EQ(pc.text_at(4, 1, 34), " 3/ 1/89     1.0     8: 0     8: 0");
        EXPECT_EQ(pc.text_at(18, 1, 34), " 3/15/89    15.0   120: 0     8: 0");
        EXPECT_EQ(pc.text_at(19, 1, 34), std::string(34, ' '));
        // With no sixteenth run, neither the divider in column 40 nor the second header from
        // column 43 may appear.
        for (int row = 2; row <= 20; ++row) {
            EXPECT_EQ(pc.text_at(row, 40, 1), " ") << row;
            EXPECT_EQ(pc.text_at(row, 43, 5), "     ") << row;
        }
        EXPECT_EQ(pc.text_at(21, 27, 27), " MONTH'S TOTAL MILES :120.0");
        EXPECT_EQ(pc.text_at(22, 27, 27), " MONTH'S AVERAGE RATE: 8: 0");
        EXPECT_EQ(pc.text_at(25, 50, 24), "TYPE ANY KEY TO CONTINUE");
    });
    run_for_month("3");
    EXPECT_EQ(pc.program.run_count, 15);
    EXPECT_EQ(pc.program.average_seconds, 0);
}

// The sixteenth run starts again at row 4, now from column 43, and brings the divider on rows 3 to
// 18 and a second header. Lines already in the left column must survive this. The total runs over
// both columns: 1 to 17 adds up to 153.0.
TEST_P(MonthTable, SixteenthRunDrawsTheDividerAndStartsTheRightColumn) {
    add_march_runs(17);
    pc.when_waiting([&] {
        for (int row = 3; row <= 18; ++row)
            EXPECT_EQ(pc.text_at(row, 40, 1), divider) << row;
        EXPECT_EQ(pc.text_at(2, 40, 1), " ");
        EXPECT_EQ(pc.text_at(19, 40, 1), " ");
        EXPECT_EQ(pc.text_at(2, 43, 37), header);
        EXPECT_EQ(pc.text_at(18, 1, 34), " 3/15/89    15.0   120: 0     8: 0");
        EXPECT_EQ(pc.text_at(4, 43, 34), " 3/16/89    16.0   128: 0     8: 0");
        EXPECT_EQ(pc.text_at(5, 43, 34), " 3/17/89    17.0   136: 0     8: 0");
        EXPECT_EQ(pc.text_at(5, 1, 34), " 3/ 2/89     2.0    16: 0     8: 0");
        EXPECT_EQ(pc.text_at(21, 49, 6), "153.0 ");
    });
    run_for_month("3");
}

// Runs keep the order in which they were added, not the order of their days. The run with month
// 5.5 must be left out: the month is compared as it is, not cut to 5, which would raise the total
// from 19.2 to 27.2.
TEST_P(MonthTable, RunsStandInTheOrderOfTheYearTable) {
    pc.add_run("T", 5, 20, 3, 24, 0);
    pc.add_run("R", 5, 2, 6.2f, 40, 0);
    pc.add_run("T", 5.5f, 3, 8, 60, 0);
    pc.add_run("T", 5, 9, 10, 75, 30);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(4, 1, 34), " 5/20/89     3.0    24: 0     8: 0");
        EXPECT_EQ(pc.text_at(5, 1, 34), " 5/ 2/89     6.2    40: 0     6:27");
        EXPECT_EQ(pc.text_at(6, 1, 34), " 5/ 9/89    10.0    75:30     7:33");
        EXPECT_EQ(pc.text_at(7, 1, 34), std::string(34, ' '));
        // The average is the plain mean of the three rates, not total time over total miles; 139.5
        // minutes over 19.2 miles would give about 7.27 instead of 7.33.
        EXPECT_EQ(pc.text_at(21, 49, 5), " 19.2");
        // (8 + 6.451613 + 7.55) / 3 = 7.333871: 7 minutes 20 seconds.
        EXPECT_EQ(pc.text_at(22, 49, 5), " 7:20");
        // Colours are checked in the 16 colour mode alone, since the two colour mode sets none.
        // The 3, 6.2 and 10 mile runs fall into the three distance groups.
        if (GetParam() == DisplayMode::Colour16) {
            EXPECT_EQ(pc.text_colour(4, 2), 3);
            EXPECT_EQ(pc.text_colour(5, 2), 14);
            EXPECT_EQ(pc.text_colour(6, 2), 13);
            EXPECT_EQ(pc.text_colour(21, 28), 6);
            EXPECT_EQ(pc.text_colour(22, 28), 4);
            EXPECT_EQ(pc.text_colour(25, 50), 7);
            EXPECT_EQ(pc.display.foreground(), 7);
        }
    });
    run_for_month("5");
    EXPECT_EQ(pc.program.average_seconds, 20);
}

// With no run to divide by, the average must still print as 0: 0. The message takes row 4, where
// the first line would have stood.
TEST_P(MonthTable, EmptyMonthShowsNoData) {
    pc.add_run("T", 4, 1, 3, 20, 0);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(4, 1, 27), "NO DATA FOR MONTH SELECTED ");
        EXPECT_EQ(pc.text_at(21, 27, 27), " MONTH'S TOTAL MILES :  0.0");
        EXPECT_EQ(pc.text_at(22, 27, 27), " MONTH'S AVERAGE RATE: 0: 0");
    });
    run_for_month("6");
    EXPECT_EQ(pc.program.run_count, 0);
}

// A run without a time has rate 0 and still counts in the mean: (0 + 8) / 2 gives 4: 0, not 8: 0.
TEST_P(MonthTable, ZeroPaceRunsAreListedAndLowerTheAverage) {
    pc.add_run("T", 7, 1, 4, 0, 0);
    pc.add_run("T", 7, 2, 5, 40, 0);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(4, 1, 34), " 7/ 1/89     4.0     0: 0     0: 0");
        EXPECT_EQ(pc.text_at(6, 1, 34), std::string(34, ' '));
        EXPECT_EQ(pc.text_at(21, 49, 5), "  9.0");
        EXPECT_EQ(pc.text_at(22, 49, 5), " 4: 0");
    });
    run_for_month("7");
}

// Two runs are listed and counted, yet the message follows on row 6, the row after them. It
// therefore depends on the rates, which are all 0, and not on the number of runs.
TEST_P(MonthTable, OnlyZeroPaceRunsAreListedAboveNoData) {
    pc.add_run("T", 7, 1, 4, 0, 0);
    pc.add_run("R", 7, 2, 5, 0, 0);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(5, 1, 34), " 7/ 2/89     5.0     0: 0     0: 0");
        EXPECT_EQ(pc.text_at(6, 1, 26), "NO DATA FOR MONTH SELECTED");
        EXPECT_EQ(pc.text_at(21, 49, 5), "  9.0");
        EXPECT_EQ(pc.text_at(22, 49, 5), " 0: 0");
    });
    run_for_month("7");
    EXPECT_EQ(pc.program.run_count, 2);
}

// Rounding 59.8 gives 60 seconds, which must become one more minute and 0 seconds, both on the
// screen and in the stored average_seconds.
TEST_P(MonthTable, AverageSecondsCarryIntoTheNextMinute) {
    // 1 mile in 7:59.6 and 1 in 8:00: the mean 7.996667 has 59.8 seconds.
    pc.add_run("T", 8, 1, 1, 7, 59.6f);
    pc.add_run("T", 8, 2, 1, 8, 0);
    pc.when_waiting([&] { EXPECT_EQ(pc.text_at(22, 49, 5), " 8: 0"); });
    run_for_month("8");
    EXPECT_EQ(pc.program.average_seconds, 0);
}

// The answers 13 and 0 are queued first, so the first step runs when the prompt has come up again
// after both were refused. It checks that row 9 holds no leftover of them and then types 12.
TEST_P(MonthTable, MonthOutsideOneToTwelveIsAskedAgain) {
    pc.add_run("T", 12, 24, 6, 45, 0);
    pc.when_waiting(
        [&] {
            EXPECT_EQ(pc.text_at(8, 1, 35), "ENTER THE MONTH TO BE GRAPHED (MO) ");
            EXPECT_EQ(pc.text_at(9, 1, 10), std::string(10, ' '));
        },
        "12\r");
    pc.when_waiting([&] { EXPECT_EQ(pc.text_at(4, 1, 8), "12/24/89"); });
    pc.type("13\r");
    pc.type("0\r");
    month_table(pc.program);
    EXPECT_EQ(pc.program.selected_month, 12);
}

// The two batches give 32 runs with days 1 to 12 twice. Run 30 is the tenth of the second batch
// and ends the first page; run 31 opens the next one.
TEST_P(MonthTable, MoreThanThirtyRunsGoOnOnANewPage) {
    add_march_runs(20);
    add_march_runs(12);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(18, 43, 34), " 3/10/89    10.0    80: 0     8: 0");
        EXPECT_EQ(pc.text_at(19, 43, 34), std::string(34, ' '));
        // Totals wait for the last page. There they cover every page: 210 miles from the first
        // batch and 78 from the second make 288.0.
        EXPECT_EQ(pc.text_at(21, 27, 22), std::string(22, ' '));
        EXPECT_EQ(pc.text_at(25, 50, 24), "TYPE ANY KEY TO CONTINUE");
    });
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(2, 1, 37), header);
        EXPECT_EQ(pc.text_at(4, 1, 34), " 3/11/89    11.0    88: 0     8: 0");
        EXPECT_EQ(pc.text_at(5, 1, 34), " 3/12/89    12.0    96: 0     8: 0");
        EXPECT_EQ(pc.text_at(6, 1, 34), std::string(34, ' '));
        EXPECT_EQ(pc.text_at(3, 40, 1), " ");
        EXPECT_EQ(pc.text_at(21, 49, 5), "288.0");
        EXPECT_EQ(pc.text_at(22, 49, 5), " 8: 0");
    });
    run_for_month("3");
    EXPECT_EQ(pc.program.run_count, 32);
}

INSTANTIATE_TEST_SUITE_P(BothModes, MonthTable, both_graphics_modes, graphics_mode_name);

} // namespace
} // namespace sm::tests
