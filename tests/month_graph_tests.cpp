// The month graph: its layout arithmetic, the gathering of a month's runs, and
// the drawn screen's pixels and text cells in both graphics modes.
#include "numbers/runtime_error.h"
#include "screens/reports/distance_class.h"
#include "screens/reports/month_graph.h"
#include "screens/reports/month_graph_layout.h"
#include "screens/reports/month_runs.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sm::tests {
namespace {

using reports::PaceScale;

TEST(MonthGraphLayout, ScaleIsTheRoundedExtremesWidenedByOneMinute) {
    struct Case {
        std::int16_t smallest, largest;
        PaceScale scale;
    };
    const Case cases[] = {{7, 7, {6, 8}}, {6, 8, {5, 9}}, {0, 0, {-1, 1}}, {-3, 12, {-4, 13}}};
    for (const Case& c : cases) {
        const PaceScale scale = reports::widened_scale(c.smallest, c.largest);
        EXPECT_EQ(scale.bottom, c.scale.bottom) << c.smallest;
        EXPECT_EQ(scale.top, c.scale.top) << c.largest;
    }
}

TEST(MonthGraphLayout, PaceRowsAndScaleLabels) {
    const PaceScale one_run{6, 8};
    EXPECT_FLOAT_EQ(reports::pace_row_px(7.0f, one_run), 85);
    EXPECT_FLOAT_EQ(reports::pace_row_px(6.0f, one_run), 170);
    EXPECT_FLOAT_EQ(reports::pace_row_px(8.0f, one_run), 0);
    EXPECT_FLOAT_EQ(reports::pace_row_px(7.5f, {5, 9}), 170 - 2.5f / 4 * 170);
    EXPECT_FLOAT_EQ(reports::scale_label(one_run, 0.75), 7.5f);
    EXPECT_FLOAT_EQ(reports::scale_label(one_run, 0.5), 7);
    EXPECT_FLOAT_EQ(reports::scale_label(one_run, 0.25), 6.5f);
    EXPECT_FLOAT_EQ(reports::scale_label({6, 11}, 0.75), 9.75f);
}

TEST(MonthGraphLayout, BarsEvery18PixelsFrom64) {
    EXPECT_EQ(reports::bar_left_edge_px(1), 64);
    EXPECT_EQ(reports::bar_left_edge_px(2), 82);
    EXPECT_EQ(reports::bar_left_edge_px(31), 604);
    EXPECT_EQ(reports::bar_left_edge_px(32), 622);
}

TEST(MonthGraphLayout, DayLabelsOfEverySecondRunStepTwoTwoTwoThree) {
    const std::vector<int> expected = {10, 14, 19, 23, 28, 32, 37, 41,
                                       46, 50, 55, 59, 64, 68, 73, 77};
    reports::DayLabels labels;
    std::vector<int> columns;
    for (int run = 1; run <= 33; ++run) {
        const auto column = labels.next();
        EXPECT_EQ(column.has_value(), run % 2 == 0) << "run " << run;
        if (column)
            columns.push_back(*column);
    }
    EXPECT_EQ(columns, expected);
}

TEST(MonthGraphLayout, AverageLabelRowDividesBySevenAndStaysOnTheScreen) {
    struct Case {
        float row_px;
        int row;
    };
    const Case cases[] = {{85, 12}, {170, 24},  {0, 1},  {6.9f, 1},
                          {7, 1},   {13.9f, 1}, {14, 2}, {127.5f, 18}};
    for (const Case& c : cases)
        EXPECT_EQ(reports::average_label_row(c.row_px), c.row) << c.row_px;
}

TEST(DistanceClass, ClassesOnTheStoredMiles) {
    using reports::DistanceClass;
    EXPECT_EQ(reports::distance_class(4.99f), DistanceClass::Short);
    EXPECT_EQ(reports::distance_class(5.0f), DistanceClass::Medium);
    EXPECT_EQ(reports::distance_class(9.99f), DistanceClass::Medium);
    EXPECT_EQ(reports::distance_class(10.0f), DistanceClass::Long);
    EXPECT_EQ(reports::distance_colour(DistanceClass::Short), 3);
    EXPECT_EQ(reports::distance_colour(DistanceClass::Medium), 14);
    EXPECT_EQ(reports::distance_colour(DistanceClass::Long), 13);
}

struct LoggedRun {
    float month;
    std::int16_t day;
    float miles;
    float pace;
};

year_data::YearTable table_of(const std::vector<LoggedRun>& runs) {
    year_data::YearTable table;
    table.slot_count = year_data::slots;
    table.year_file_name = "89.DAT";
    int slot = 1;
    for (const LoggedRun& run : runs) {
        table.run_type[slot] = "T";
        table.month[slot] = run.month;
        table.day[slot] = run.day;
        table.miles[slot] = run.miles;
        table.pace[slot] = run.pace;
        ++slot;
    }
    table.record_counter = static_cast<std::int16_t>(slot);
    return table;
}

TEST(MonthRuns, GathersTheMonthInSlotOrderWithRoundedExtremes) {
    const auto table = table_of({{5, 20, 3, 7.4f},
                                 {4, 1, 9, 9.9f},
                                 {5, 3, 6, 6.5f}, // rounds to 6 (halves to even)
                                 {5.5f, 3, 6, 1},
                                 {5, 3, 10, 7.5f}}); // rounds to 8
    const auto runs = reports::gather_month_runs(table, 5);
    ASSERT_EQ(runs.run_count, 3);
    EXPECT_EQ(runs.day[0], 20);
    EXPECT_EQ(runs.day[1], 3);
    EXPECT_FLOAT_EQ(runs.miles[2], 10);
    EXPECT_FLOAT_EQ(runs.total_miles, 19);
    EXPECT_FLOAT_EQ(runs.pace_sum, 7.4f + 6.5f + 7.5f);
    EXPECT_EQ(runs.rounded_smallest_pace, 6);
    EXPECT_EQ(runs.rounded_largest_pace, 8);
    const PaceScale scale =
        reports::widened_scale(runs.rounded_smallest_pace, runs.rounded_largest_pace);
    EXPECT_EQ(scale.bottom, 5);
    EXPECT_EQ(scale.top, 9);
}

TEST(MonthRuns, ComparesThePaceItselfAgainstTheRoundedExtreme) {
    // 7.4 rounds to 7; 7.3 is above 7 and so becomes the top, rounded to 7 again;
    // 6.6 is below 7 and rounds to 7: both ends stay 7.
    const auto runs = reports::gather_month_runs(
        table_of({{1, 1, 3, 7.4f}, {1, 2, 3, 7.3f}, {1, 3, 3, 6.6f}}), 1);
    EXPECT_EQ(runs.rounded_smallest_pace, 7);
    EXPECT_EQ(runs.rounded_largest_pace, 7);
}

TEST(MonthRuns, StopsAtTheRecordCounterAndNeverOverrunsTheLists) {
    std::vector<LoggedRun> many;
    for (int k = 0; k < 40; ++k)
        many.push_back({7, static_cast<std::int16_t>(k % 31 + 1), 2, 8});
    auto table = table_of(many);
    auto runs = reports::gather_month_runs(table, 7);
    EXPECT_EQ(runs.run_count, 40);
    EXPECT_EQ(runs.listed_count(), reports::month_runs_capacity);
    EXPECT_FLOAT_EQ(runs.total_miles, 80);
    // The scan ends with the slot whose number is the record counter.
    table.record_counter = 11;
    runs = reports::gather_month_runs(table, 7);
    EXPECT_EQ(runs.run_count, 11);
    table.record_counter = 0;
    EXPECT_EQ(reports::gather_month_runs(table, 7).run_count, 0);
}

TEST(MonthRuns, FullYearScansAllSlotsUpToTheSlotCount) {
    std::vector<LoggedRun> year;
    for (int k = 0; k < 365; ++k)
        year.push_back({12, 31, 1, 9});
    auto table = table_of(year);
    table.record_counter = 366; // one past the last loaded run
    EXPECT_EQ(reports::gather_month_runs(table, 12).run_count, 365);
}

TEST(MonthRuns, PaceBeyondTheIntegerRangeIsAnOverflow) {
    try {
        reports::gather_month_runs(table_of({{3, 1, 1, 40000}}), 3);
        ADD_FAILURE() << "no overflow";
    } catch (const numbers::RuntimeError& error) {
        EXPECT_EQ(error.code, 6);
    }
}

// Each step comes when the program has waited long enough for anything timed
// to be over.
struct GraphPc : TestPc {
    explicit GraphPc(platform::DisplayMode mode, Pointer pointer = Pointer::Present)
        : TestPc(pointer) {
        enter(mode);
        host.step_gap_polls = 2000;
        host.stall_limit = 1000000;
        // The closing wait is the one poll with the prompt on row 25.
        host.on_empty_poll = [this] {
            if (text_on(display, 25, 50, 24) != "TYPE ANY KEY TO CONTINUE")
                return;
            shown = display;
            ++closing_waits;
            host.press(' ');
        };
    }

    // What the screen showed at the closing wait.
    std::string text(int row, int column, int length) const {
        return text_on(shown, row, column, length);
    }
    int pixel(int x_px, int y_px) const { return shown.pixel(x_px, y_px); }

    // Runs the graph of a month of the year, its month given by the picker's keys
    // or at the prompt.
    void run(const std::vector<LoggedRun>& runs, std::string_view month_keys) {
        program.year_table = table_of(runs);
        host.steps.push_front([this, keys = std::string(month_keys)] { host.type(keys); });
        reports::month_graph(program);
    }

    platform::VirtualDisplay shown;
    int closing_waits = 0;
};

using platform::DisplayMode;

TEST(MonthGraph, OneRunAtPaceSeven) {
    for (const DisplayMode mode : {DisplayMode::Colour16, DisplayMode::TwoColour}) {
        GraphPc pc(mode);
        pc.run({{5, 14, 3, 7.0f}}, "5");
        const bool colours = mode == DisplayMode::Colour16;
        const int bar = colours ? 3 : 1;
        const int fore = colours ? 7 : 1;
        ASSERT_EQ(pc.closing_waits, 1);
        // The bar from row 170 up to row 85, where the average line lies over its top.
        EXPECT_EQ(pc.pixel(64, 170), bar);
        EXPECT_EQ(pc.pixel(69, 86), bar);
        EXPECT_EQ(pc.pixel(64, 84), 0);
        EXPECT_EQ(pc.pixel(70, 100), 0);
        EXPECT_EQ(pc.pixel(64, 85), colours ? 4 : 1);
        EXPECT_EQ(pc.pixel(100, 85), colours ? 4 : 1);
        EXPECT_EQ(pc.pixel(610, 85), colours ? 4 : 1);
        EXPECT_EQ(pc.pixel(611, 85), 0);
        EXPECT_EQ(pc.text(12, 78, 3), "AVE");
        // Axes.
        EXPECT_EQ(pc.pixel(50, 0), fore);
        EXPECT_EQ(pc.pixel(50, 169), fore);
        EXPECT_EQ(pc.pixel(45, 170), fore);
        EXPECT_EQ(pc.pixel(620, 170), fore);
        EXPECT_EQ(pc.pixel(621, 170), 0);
        // Scale labels and captions.
        EXPECT_EQ(pc.text(1, 3, 3), " 8 ");
        EXPECT_EQ(pc.text(6, 3, 5), " 7.5 ");
        EXPECT_EQ(pc.text(11, 3, 3), " 7 ");
        EXPECT_EQ(pc.text(17, 3, 5), " 6.5 ");
        EXPECT_EQ(pc.text(22, 3, 3), " 6 ");
        EXPECT_EQ(pc.text(13, 1, 8), "MINUTES ");
        EXPECT_EQ(pc.text(14, 1, 6), "/MILE ");
        // The month and year; one run gets no day label.
        EXPECT_EQ(pc.text(23, 1, 80), " 5/89" + std::string(75, ' '));
        EXPECT_EQ(pc.text(2, 40, 25), " 3 miles run this month. ");
        EXPECT_EQ(pc.text(1, 35, 46), colours ? "( < 5 Miles)  (5-9 Miles)  (10+ Miles)        "
                                              : "CROSS-HATCHED >5 MI; FILLED-IN BOXES >10 MI.  ");
        EXPECT_EQ(pc.text(25, 1, 49), std::string(49, ' '));
        if (colours) {
            EXPECT_EQ(pc.display.foreground(), 7);
            EXPECT_EQ(pc.display.background(), 1);
        }
    }
}

TEST(MonthGraph, TextColoursOfTheLegendTotalAndAverage) {
    GraphPc pc(DisplayMode::Colour16);
    pc.run({{5, 14, 3, 7.0f}}, "5");
    const auto ink = [&](int row, int column) { return text_colour_on(pc.shown, row, column); };
    EXPECT_EQ(ink(1, 35), 3);  // "( < 5 Miles)"
    EXPECT_EQ(ink(1, 49), 14); // "(5-9 Miles)"
    EXPECT_EQ(ink(1, 62), 13); // "(10+ Miles)"
    EXPECT_EQ(ink(2, 41), 6);  // the total
    EXPECT_EQ(ink(2, 43), 6);  // "miles run this month."
    EXPECT_EQ(ink(12, 78), 4); // "AVE"
    EXPECT_EQ(ink(1, 4), 7);   // the scale top
    EXPECT_EQ(ink(23, 2), 7);  // the month
}

TEST(MonthGraph, HalvesRoundToEvenForTheScale) {
    GraphPc pc(DisplayMode::Colour16);
    pc.run({{5, 1, 4, 6.5f}, {5, 2, 4, 7.5f}}, "5");
    EXPECT_EQ(pc.text(1, 3, 3), " 9 ");
    EXPECT_EQ(pc.text(6, 3, 3), " 8 ");
    EXPECT_EQ(pc.text(11, 3, 3), " 7 ");
    EXPECT_EQ(pc.text(17, 3, 3), " 6 ");
    EXPECT_EQ(pc.text(22, 3, 3), " 5 ");
    // Bar tops: 170 - 1.5/4*170 = 106.25 and 170 - 2.5/4*170 = 63.75.
    EXPECT_EQ(pc.pixel(64, 106), 3);
    EXPECT_EQ(pc.pixel(64, 105), 0);
    EXPECT_EQ(pc.pixel(82, 64), 3);
    EXPECT_EQ(pc.pixel(82, 63), 0);
    // The day of the second run only.
    EXPECT_EQ(pc.text(23, 6, 10), "     2    ");
}

// Lit pixels of the column x between the rows, ends included.
int lit_in_column(const GraphPc& pc, int x_px, int from_row, int to_row) {
    int lit = 0;
    for (int y = from_row; y <= to_row; ++y)
        lit += pc.pixel(x_px, y) != 0;
    return lit;
}

TEST(MonthGraph, DistanceClassesInBothModes) {
    // 4.99 short, 5.0 medium, 10.0 long, all at one pace: tops on row 85.
    const std::vector<LoggedRun> runs = {{6, 1, 4.99f, 8}, {6, 2, 5.0f, 8}, {6, 3, 10.0f, 8}};
    GraphPc colour(DisplayMode::Colour16);
    colour.run(runs, "6");
    EXPECT_EQ(colour.pixel(66, 120), 3);
    EXPECT_EQ(colour.pixel(84, 120), 14);
    EXPECT_EQ(colour.pixel(102, 120), 13);

    GraphPc mono(DisplayMode::TwoColour);
    mono.run(runs, "6");
    // Short: an outline only.
    EXPECT_EQ(mono.pixel(64, 120), 1);
    EXPECT_EQ(mono.pixel(69, 120), 1);
    EXPECT_EQ(lit_in_column(mono, 65, 87, 169), 0);
    // Medium: an outline with diagonals every 4 rows from the top at 85.
    EXPECT_EQ(mono.pixel(82, 120), 1);
    EXPECT_EQ(mono.pixel(87, 120), 1);
    EXPECT_EQ(lit_in_column(mono, 84, 87, 169), 21); // one for each diagonal from 85 to 165
    // Long: filled.
    EXPECT_EQ(lit_in_column(mono, 102, 86, 169), 84);
}

TEST(MonthGraph, ShortMediumBarGetsOneDiagonalThatMayEndBelowTheAxis) {
    // Paces 5.5 (rounds to 6: bottom 5) and 32 (top 33): the first bar's top is
    // 170 - 0.5/28*170 = 166.96, so its one diagonal runs from row 167 to 171.
    GraphPc pc(DisplayMode::TwoColour);
    pc.run({{3, 1, 6, 5.5f}, {3, 2, 1, 32}}, "3");
    EXPECT_EQ(pc.pixel(64, 167), 1);
    EXPECT_EQ(pc.pixel(69, 171), 1);
    EXPECT_EQ(pc.pixel(69, 172), 0);
    EXPECT_EQ(lit_in_column(pc, 66, 171, 199), 0);
    // A top below 163 (163.93 here, paces 5.5 and 18) also gets exactly one.
    GraphPc other(DisplayMode::TwoColour);
    other.run({{3, 1, 6, 5.5f}, {3, 2, 1, 18}}, "3");
    EXPECT_EQ(other.pixel(64, 164), 1);
    EXPECT_EQ(other.pixel(69, 168), 1);
    EXPECT_EQ(lit_in_column(other, 67, 165, 169), 1);
}

TEST(MonthGraph, DiagonalEndsAreWorkedOutInDoublePrecision) {
    // 5 miles in 24:30, pace 4.9 on a scale of 4 to 6: the top is 93.4999924, and the
    // ninth diagonal starts at 125.4999924 and ends at 129.4999924, on row 129.
    // Adding the 4 in single precision would give 129.5 and end it on row 130.
    const auto pace = static_cast<float>(24.5 / 5.0);
    GraphPc pc(DisplayMode::TwoColour);
    pc.run({{4, 1, 5, pace}}, "4");
    EXPECT_EQ(pc.pixel(64, 125), 1);
    EXPECT_EQ(pc.pixel(68, 128), 1);
    EXPECT_EQ(pc.pixel(68, 129), 0);
}

TEST(MonthGraph, ThirtyOneRunsReachX609AndLabelTheThirtiethAtColumn73) {
    std::vector<LoggedRun> runs;
    for (std::int16_t day = 1; day <= 31; ++day)
        runs.push_back({8, day, 3, day % 2 == 0 ? 7.0f : 8.0f});
    GraphPc pc(DisplayMode::Colour16);
    pc.run(runs, "8");
    EXPECT_EQ(pc.pixel(604, 160), 3);
    EXPECT_EQ(pc.pixel(609, 160), 3);
    EXPECT_EQ(pc.pixel(603, 160), 0);
    EXPECT_EQ(pc.pixel(610, 160), 0);
    EXPECT_EQ(pc.pixel(622, 160), 0);
    EXPECT_EQ(pc.text(23, 73, 4), " 30 ");
    std::string days(80, ' ');
    days.replace(0, 5, " 8/89");
    const int columns[] = {10, 14, 19, 23, 28, 32, 37, 41, 46, 50, 55, 59, 64, 68, 73};
    for (int k = 0; k < 15; ++k) {
        const std::string day = std::to_string(2 * (k + 1));
        days.replace(columns[k], day.size(), day); // the digits follow the sign place
    }
    EXPECT_EQ(pc.text(23, 1, 80), days);
    EXPECT_EQ(pc.text(2, 40, 26), " 93 miles run this month. ");
    EXPECT_EQ(pc.text(25, 1, 49), std::string(49, ' '));
}

TEST(MonthGraph, MoreRunsThanBarsDrawsThirtyTwoAndSaysSo) {
    std::vector<LoggedRun> runs;
    for (int k = 0; k < 40; ++k)
        runs.push_back({8, static_cast<std::int16_t>(k / 2 + 1), 2, 8});
    GraphPc pc(DisplayMode::Colour16);
    pc.run(runs, "8");
    EXPECT_EQ(pc.pixel(622, 160), 3);
    EXPECT_EQ(pc.pixel(627, 160), 3);
    EXPECT_EQ(pc.pixel(628, 160), 0);
    for (int x = 628; x < 640; ++x)
        EXPECT_EQ(pc.pixel(x, 160), 0) << x;
    EXPECT_EQ(pc.text(23, 77, 4), " 16 "); // the 32nd run's day
    EXPECT_EQ(pc.text(2, 40, 26), " 80 miles run this month. ");
    EXPECT_EQ(pc.text(25, 1, 25), "FIRST 32 OF 40 RUNS SHOWN");
}

TEST(MonthGraph, ZeroPaceRuns) {
    GraphPc pc(DisplayMode::Colour16);
    pc.run({{2, 1, 3, 0}, {2, 2, 3, 0}}, "2");
    // Scale -1 to 1, bars and average on row 85.
    EXPECT_EQ(pc.text(1, 3, 3), " 1 ");
    EXPECT_EQ(pc.text(6, 3, 4), " .5 ");
    EXPECT_EQ(pc.text(11, 3, 3), " 0 ");
    EXPECT_EQ(pc.text(17, 3, 4), "-.5 ");
    EXPECT_EQ(pc.text(22, 3, 3), "-1 ");
    EXPECT_EQ(pc.pixel(64, 86), 3);
    EXPECT_EQ(pc.pixel(64, 84), 0);
    EXPECT_EQ(pc.pixel(100, 85), 4);
    EXPECT_EQ(pc.text(12, 78, 3), "AVE");
    // Beside a real pace the zero-pace bar is the lowest: bottom -1, top 8.
    GraphPc mixed(DisplayMode::Colour16);
    mixed.run({{2, 1, 3, 0}, {2, 2, 3, 7}}, "2");
    EXPECT_EQ(mixed.text(22, 3, 3), "-1 ");
    EXPECT_EQ(mixed.text(17, 3, 6), " 1.25 ");
    EXPECT_EQ(mixed.pixel(64, 151), 3); // 170 - 1/9*170 = 151.1
    EXPECT_EQ(mixed.pixel(64, 150), 0);
}

TEST(MonthGraph, PaceAboveANegativeBottomIsMeasuredInDoublePrecision) {
    // 4.2 miles in 31:30 is a pace of 7.50000048 (rounds to 8): with a zero-pace run
    // the scale is -1 to 9 and the top is 170 - 8.50000048/10*170 = 25.49999 -> row 25.
    // Adding the 1 in single precision would make it 25.5 -> row 26.
    const auto pace = static_cast<float>(31.5 / static_cast<double>(4.2f));
    EXPECT_LT(reports::pace_row_px(pace, {-1, 9}), 25.5f);
    GraphPc pc(DisplayMode::Colour16);
    pc.run({{7, 1, 3, 0}, {7, 2, 4.2f, pace}}, "7");
    EXPECT_EQ(pc.text(22, 3, 3), "-1 ");
    EXPECT_EQ(pc.text(1, 3, 3), " 9 ");
    EXPECT_EQ(pc.pixel(82, 25), 3);
    EXPECT_EQ(pc.pixel(82, 24), 0);
}

TEST(MonthGraph, AverageLineNearTheTopKeepsItsLabelOnRowOne) {
    // Thirty runs at 100.5 and one at 0: scale -1 to 101, average row 6.2.
    std::vector<LoggedRun> runs(30, LoggedRun{9, 1, 3, 100.5f});
    runs.push_back({9, 2, 3, 0});
    GraphPc pc(DisplayMode::Colour16);
    pc.run(runs, "9");
    EXPECT_EQ(pc.text(1, 78, 3), "AVE");
    EXPECT_EQ(pc.pixel(100, 6), 4);
}

TEST(MonthGraph, DashedQuarterLinesOverTheBars) {
    GraphPc pc(DisplayMode::Colour16);
    pc.run({{5, 14, 3, 7.0f}}, "5");
    for (const int y : {42, 85, 128}) {
        EXPECT_EQ(pc.pixel(66, y), 7) << y; // over the bar
        EXPECT_EQ(pc.pixel(76, y), 7) << y;
        EXPECT_EQ(pc.pixel(77, y), y == 85 ? 4 : 0) << y;
        EXPECT_EQ(pc.pixel(612, y), 7) << y;
        EXPECT_EQ(pc.pixel(622, y), 7) << y;
        EXPECT_EQ(pc.pixel(623, y), 0) << y;
    }
    EXPECT_EQ(pc.pixel(100, 43), 0);
    EXPECT_EQ(pc.pixel(100, 127), 0);
}

TEST(MonthGraph, MonthLineTakesTheYearFromTheFileNameNotItsDirectory) {
    GraphPc pc(DisplayMode::Colour16);
    pc.program.year_table = table_of({{5, 14, 3, 7.0f}});
    pc.program.year_table.year_file_name = "ARCHIVE.DAT/80.DAT";
    pc.host.steps.push_front([&] { pc.host.type("5"); });
    reports::month_graph(pc.program);
    EXPECT_EQ(pc.text(23, 1, 5), " 5/80");
}

TEST(MonthGraph, NoDataScreen) {
    for (const std::int16_t month : {5, 12}) {
        GraphPc pc(DisplayMode::Colour16);
        pc.run({{4, 1, 3, 7}}, month == 12 ? "12" : "5");
        const std::string number = month == 12 ? " 12 " : " 5 ";
        EXPECT_EQ(pc.text(8, 29, 14 + 12),
                  "MONTH: " + number + std::string(7 - number.size(), ' ') + "YEAR: 89.DAT");
        EXPECT_EQ(pc.text(9, 25, 35), "NO DATA FOR MONTH AND YEAR SELECTED");
        EXPECT_EQ(pc.text(25, 50, 24), "TYPE ANY KEY TO CONTINUE");
        EXPECT_EQ(pc.pixel(50, 100), 0); // no axis
    }
}

TEST(MonthGraph, PickerNumberMatchingNoMonthShowsThePickerAgain) {
    GraphPc pc(DisplayMode::Colour16);
    bool picker_again = false;
    pc.host.steps.push_back([&] { pc.driver.move_to(300, 100); }); // box to July
    pc.host.steps.push_back([&] {
        pc.host.type("15");
        pc.driver.move_to(0, 100); // leaves the box on July
    });
    pc.host.steps.push_back([&] {
        // A new picker: the box back on January.
        picker_again = text_on(pc.display, 7, 30, 19) == "MONTH TO BE GRAPHED" &&
                       pc.display.pixel(153, 62) == 14 && pc.display.pixel(296, 62) == 0;
        pc.host.type("3");
    });
    pc.program.year_table = table_of({{3, 1, 3, 7}});
    reports::month_graph(pc.program);
    EXPECT_TRUE(picker_again);
    EXPECT_EQ(pc.program.selected_month, 3);
    EXPECT_EQ(pc.text(23, 1, 5), " 3/89");
}

TEST(MonthGraph, MonthPromptWithoutAPointerAsksAgainOutsideOneToTwelve) {
    GraphPc pc(DisplayMode::TwoColour, Pointer::Absent);
    int prompts = 0;
    const auto prompt_shown = [&] {
        prompts += text_on(pc.display, 8, 1, 35) == "ENTER THE MONTH TO BE GRAPHED (MO) ";
    };
    pc.host.steps.push_back([&] {
        prompt_shown();
        pc.host.type("13\r");
    });
    pc.host.steps.push_back([&] {
        prompt_shown();
        EXPECT_EQ(text_on(pc.display, 8, 36, 2), "  "); // the 13 was cleared
        pc.host.type("0\r");
    });
    pc.host.steps.push_back([&] {
        prompt_shown();
        pc.host.type("11\r");
    });
    pc.program.year_table = table_of({{11, 1, 3, 7}});
    reports::month_graph(pc.program);
    EXPECT_EQ(prompts, 3);
    EXPECT_EQ(pc.text(23, 1, 5), "11/89");
    EXPECT_EQ(pc.text(8, 1, 10), std::string(10, ' ')); // the prompt was cleared away
}

} // namespace
} // namespace sm::tests
