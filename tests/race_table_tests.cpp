// The race results table: which runs are races, the two columns of 17 and the
// pages of 34, the year without races, and the average racing rate.
#include "graphics_modes.h"
#include "report_pc.h"
#include "screens/reports/race_table.h"
#include "screens/reports/table_row_printer.h"
#include "services/text_ops.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace sm::tests {
namespace {

using platform::DisplayMode;

const std::string header(reports::table_header);
const std::string divider = services::character(179);
// As wide as one printed table line, so comparing with it proves that no part of a line is there.
const std::string blank_line(34, ' ');

class RaceTable : public ::testing::TestWithParam<DisplayMode> {
  protected:
    RaceTable() : pc(GetParam()) {}

    // Races of 1 to 28 days in order, 3.1 miles each, every one at 6:00 a mile,
    // with a training run before each one.
    void add_races(int count) {
        // Race k falls on day 1 + (k - 1) % 28, a day every month has: race 28 is 1/28, race 29 is
        // 2/ 1 and race 35 is 2/ 7. The training runs between them show that line numbers count
        // races and not places in the year table.
        for (int k = 1; k <= count; ++k) {
            pc.add_run("T", 1 + (k - 1) / 28, 1 + (k - 1) % 28, 5, 40, 0);
            pc.add_run("R", 1 + (k - 1) / 28, 1 + (k - 1) % 28, 3.1f, 18, 36);
        }
    }
    // Repeats the date arithmetic of add_races, so the two must change together. The rate is 18.6
    // minutes over 3.1 miles, exactly 6: 0.
    std::string race_line(int k) const {
        const int month = 1 + (k - 1) / 28;
        const int day = 1 + (k - 1) % 28;
        char text[64];
        std::snprintf(text, sizeof text, "%2d/%2d/89     3.1    18:36     6: 0", month, day);
        return text;
    }
    // The table asks for nothing before it draws, so no input is queued. The empty step list
    // proves that every expected page was shown and checked.
    void run() {
        reports::race_table(pc.program);
        EXPECT_TRUE(pc.host.steps.empty());
    }

    ReportPc pc;
};

// The run type must be exactly R: lower case, a trailing blank, a longer word and an empty type
// are all passed over without leaving a gap, so the 9/30 race takes the second line.
TEST_P(RaceTable, OnlyRunTypeRIsARace) {
    pc.add_run("T", 4, 1, 6, 48, 0);
    pc.add_run("R", 4, 2, 6.2f, 37, 12);
    pc.add_run("r", 4, 3, 6.2f, 37, 12);
    pc.add_run("R ", 4, 4, 6.2f, 37, 12);
    pc.add_run("RACE", 4, 5, 6.2f, 37, 12);
    pc.add_run("", 4, 6, 6.2f, 37, 12);
    pc.add_run("R", 9, 30, 13.1f, 90, 0);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(2, 1, 37), header);
        EXPECT_EQ(pc.text_at(4, 1, 34), " 4/ 2/89     6.2    37:12     6: 0");
        EXPECT_EQ(pc.text_at(5, 1, 34), " 9/30/89    13.1    90: 0     6:52");
        EXPECT_EQ(pc.text_at(6, 1, 34), blank_line);
        // (6 + 6.870229) / 2 = 6.435115: 6 minutes 26 seconds.
        EXPECT_EQ(pc.text_at(22, 27, 27), " AVERAGE RACING RATE : 6:26");
        EXPECT_EQ(pc.text_at(25, 50, 24), "TYPE ANY KEY TO CONTINUE");
        if (GetParam() == DisplayMode::Colour16) {
            EXPECT_EQ(pc.text_colour(4, 2), 14);
            EXPECT_EQ(pc.text_colour(5, 2), 13);
            EXPECT_EQ(pc.text_colour(22, 28), 4);
            EXPECT_EQ(pc.text_colour(22, 50), 4);
            EXPECT_EQ(pc.display.foreground(), 7);
        }
    });
    run();
    EXPECT_EQ(pc.program.run_count, 2);
    EXPECT_EQ(pc.program.average_seconds, 26);
}

// Seventeen lines fill rows 4 to 20. Neither the divider nor the second header may come before an
// eighteenth race needs them.
TEST_P(RaceTable, SeventeenRacesFillTheLeftColumn) {
    add_races(17);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(20, 1, 34), race_line(17));
        for (int row = 2; row <= 21; ++row)
            EXPECT_EQ(pc.text_at(row, 40, 1), " ") << row;
        EXPECT_EQ(pc.text_at(2, 43, 5), "     ");
        EXPECT_EQ(pc.text_at(22, 49, 5), " 6: 0");
    });
    run();
}

// The divider reaches row 20 here, two rows further than in the month table, because the columns
// hold 17 lines and not 15.
TEST_P(RaceTable, EighteenthRaceDrawsTheDividerToRowTwenty) {
    add_races(18);
    pc.when_waiting([&] {
        for (int row = 3; row <= 20; ++row)
            EXPECT_EQ(pc.text_at(row, 40, 1), divider) << row;
        EXPECT_EQ(pc.text_at(2, 40, 1), " ");
        EXPECT_EQ(pc.text_at(21, 40, 1), " ");
        EXPECT_EQ(pc.text_at(2, 43, 37), header);
        EXPECT_EQ(pc.text_at(4, 43, 34), race_line(18));
        EXPECT_EQ(pc.text_at(5, 43, 34), blank_line);
    });
    run();
}

// Race 35 needs a cleared screen: one line at the top left, with no divider or second header left
// over from the full first page.
TEST_P(RaceTable, ThirtyFifthRaceStartsTheSecondPage) {
    add_races(35);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(20, 43, 34), race_line(34));
        EXPECT_EQ(pc.text_at(4, 1, 34), race_line(1));
        EXPECT_EQ(pc.text_at(25, 50, 24), "TYPE ANY KEY TO CONTINUE");
        // The average is for the second page only.
        EXPECT_EQ(pc.text_at(22, 27, 30), std::string(30, ' '));
    });
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(2, 1, 37), header);
        EXPECT_EQ(pc.text_at(4, 1, 34), race_line(35));
        EXPECT_EQ(pc.text_at(5, 1, 34), blank_line);
        EXPECT_EQ(pc.text_at(3, 40, 1), " ");
        EXPECT_EQ(pc.text_at(2, 43, 5), "     ");
        EXPECT_EQ(pc.text_at(22, 27, 27), " AVERAGE RACING RATE : 6: 0");
    });
    run();
    EXPECT_EQ(pc.program.run_count, 35);
}

// A page filled exactly must not lead to an empty second one, so the average stands on the same
// page as race 34.
TEST_P(RaceTable, ThirtyFourRacesStayOnOnePage) {
    add_races(34);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(20, 43, 34), race_line(34));
        EXPECT_EQ(pc.text_at(22, 27, 27), " AVERAGE RACING RATE : 6: 0");
    });
    run();
}

TEST_P(RaceTable, PagesGoOnPastSixtyEightRaces) {
    add_races(70);
    // The first page is checked in other tests; this step just answers its wait so that the next
    // one meets page two.
    pc.when_waiting([] {});
    // The second page holds races 35 to 68, and its right column starts with 35 + 17 = 52. Being
    // neither first nor last, it shows no average.
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(4, 1, 34), race_line(35));
        EXPECT_EQ(pc.text_at(4, 43, 34), race_line(52));
        EXPECT_EQ(pc.text_at(20, 43, 34), race_line(68));
        EXPECT_EQ(pc.text_at(21, 43, 34), blank_line);
        EXPECT_EQ(pc.text_at(22, 27, 30), std::string(30, ' '));
    });
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(4, 1, 34), race_line(69));
        EXPECT_EQ(pc.text_at(5, 1, 34), race_line(70));
        EXPECT_EQ(pc.text_at(22, 27, 27), " AVERAGE RACING RATE : 6: 0");
    });
    run();
    EXPECT_EQ(pc.program.run_count, 70);
}

// Unlike the month table, which prints a rate of 0: 0, this one leaves the average line out
// altogether.
TEST_P(RaceTable, YearWithoutRaces) {
    pc.add_run("T", 4, 1, 6, 48, 0);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(2, 1, 37), header);
        EXPECT_EQ(pc.text_at(3, 1, 31), "NO RACE DATA FOR YEAR SELECTED ");
        EXPECT_EQ(pc.text_at(4, 1, 13), "YEAR: 89.DAT ");
        EXPECT_EQ(pc.text_at(22, 27, 30), std::string(30, ' '));
    });
    run();
    EXPECT_EQ(pc.program.run_count, 0);
}

// Races without a time are counted as lines but give no average. The text goes on fixed rows 3 and
// 4 whatever is listed, and this longer file name covers the date and the miles of the first race,
// leaving its time and rate to be seen.
TEST_P(RaceTable, RacesOfPaceZeroAreListedUnderTheNoRaceText) {
    pc.add_run("R", 4, 1, 6.2f, 0, 0);
    pc.add_run("R", 5, 1, 3.1f, 0, 0);
    pc.program.year_table.year_file_name = "runs/89.DAT";
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(3, 1, 30), "NO RACE DATA FOR YEAR SELECTED");
        // The year line lies over the start of the first race's line.
        EXPECT_EQ(pc.text_at(4, 1, 34), "YEAR: runs/89.DAT    0: 0     0: 0");
        EXPECT_EQ(pc.text_at(5, 1, 34), " 5/ 1/89     3.1     0: 0     0: 0");
        EXPECT_EQ(pc.text_at(22, 27, 30), std::string(30, ' '));
    });
    run();
}

// The mean of 5:59.7 and 5:59.9 is 5:59.8, whose seconds round to 60 and must carry into the
// minutes.
TEST_P(RaceTable, AverageRacingRateNeverShowsSixtySeconds) {
    pc.add_run("R", 6, 1, 1, 5, 59.7f);
    pc.add_run("R", 6, 8, 1, 5, 59.9f);
    pc.when_waiting([&] { EXPECT_EQ(pc.text_at(22, 49, 5), " 6: 0"); });
    run();
    EXPECT_EQ(pc.program.average_seconds, 0);
}

// Each test of the fixture runs once in each graphics mode, so the expected texts must hold in
// both.
INSTANTIATE_TEST_SUITE_P(BothModes, RaceTable, both_graphics_modes, graphics_mode_name);

} // namespace
} // namespace sm::tests
