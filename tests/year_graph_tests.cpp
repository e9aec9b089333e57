// The year graph: the month totals, the extremes and scales from the rounded
// values, and the screen it draws in both modes.
#include "graphics_modes.h"
#include "numbers/rounding.h"
#include "report_pc.h"
#include "screens/reports/year_graph.h"
#include "screens/reports/year_graph_scales.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

using platform::DisplayMode;
using namespace sm::reports;

// January: 5 miles in 40:00, 6 in 45:00, 4 in 34:00 (15 miles, average 8.0).
// February: 10 miles in 70:00, 12 in 90:00 (22 miles, average 7.25).
void add_two_months(ReportPc& pc) {
    // The arguments are type, month, day, miles, minutes and seconds. The months are interleaved
    // so that the totals cannot depend on the order of the records. A month's average is the mean
    // of its runs' paces, not its time over its miles: January is (8 + 7.5 + 8.5) / 3 = 8.0, where
    // 119 / 15 would give 7.93.
    pc.add_run("T", 1, 3, 5, 40, 0);
    pc.add_run("T", 2, 4, 10, 70, 0);
    pc.add_run("T", 1, 10, 6, 45, 0);
    pc.add_run("R", 1, 17, 4, 34, 0);
    pc.add_run("T", 2, 11, 12, 90, 0);
}

// With no month to move them, the lows stay at 300 minutes and 800 miles and the highs at 0. The
// scales therefore stand upside down, with the bottom above the top: pace runs from 299 to 1,
// mileage from 780 to 20. The middle labels are the quarter points listed from the top down, in
// steps of 74.5 and 190.
TEST(YearGraphScales, EmptyYearKeepsTheStartingExtremes) {
    ReportPc pc;
    const YearTotals totals = scan_year(pc.program.year_table);
    const YearScales scales = scale_ends(find_extremes(totals));
    EXPECT_EQ(scales.pace.bottom, 299);
    EXPECT_EQ(scales.pace.top, 1);
    EXPECT_EQ(scales.mileage.bottom, 780);
    EXPECT_EQ(scales.mileage.top, 20);
    EXPECT_EQ(middle_labels(scales.pace), (std::array<float, 3>{75.5f, 150, 224.5f}));
    EXPECT_EQ(middle_labels(scales.mileage), (std::array<float, 3>{210, 400, 590}));
}

TEST(YearGraphScales, TwoMonthWorkedExample) {
    ReportPc pc;
    add_two_months(pc);
    const YearTotals totals = scan_year(pc.program.year_table);
    EXPECT_EQ(totals.months[1].runs, 3);
    EXPECT_FLOAT_EQ(totals.months[1].miles, 15);
    EXPECT_FLOAT_EQ(totals.months[2].pace_sum / totals.months[2].runs, 7.25f);
    EXPECT_FLOAT_EQ(totals.year_total, 37);

    // The extremes are whole numbers: the February average of 7.25 becomes 7. The pace scale then
    // adds one minute at either end, 6 to 9. The mileage scale goes 20 beyond the tens of its
    // extremes, and its bottom stops at 0: 22 gives 20 + 20 = 40, while 15 would give -10.
    const Extremes extremes = find_extremes(totals);
    EXPECT_EQ(extremes.miles_high, 22);
    EXPECT_EQ(extremes.miles_low, 15);
    EXPECT_EQ(extremes.pace_high, 8);
    EXPECT_EQ(extremes.pace_low, 7);

    const YearScales scales = scale_ends(extremes);
    EXPECT_EQ(scales.mileage.bottom, 0);
    EXPECT_EQ(scales.mileage.top, 40);
    EXPECT_EQ(scales.pace.bottom, 6);
    EXPECT_EQ(scales.pace.top, 9);
    EXPECT_EQ(middle_labels(scales.pace), (std::array<float, 3>{8.25f, 7.5f, 6.75f}));
    EXPECT_EQ(middle_labels(scales.mileage), (std::array<float, 3>{30, 20, 10}));

    // The tops of the four bars, as the drawing rounds them (ties to even).
    const auto top = [](float height) { return numbers::round_to_integer(bar_top_row(height)); };
    // A bar's height is its share of the scale times 170 rows, and its top row is 170 minus that.
    // Pace 8 on the scale 6 to 9 is 2/3 * 170 = 113.3, so its top is 56.7, drawn at 57. For 22
    // miles of 40 the height is 93.5 and the top 76.5, a tie that goes to the even 76.
    EXPECT_EQ(top(bar_height(8.0, scales.pace)), 57);
    EXPECT_EQ(top(bar_height(15, scales.mileage)), 106);
    EXPECT_EQ(top(bar_height(7.25, scales.pace)), 99);
    EXPECT_FLOAT_EQ(bar_height(22, scales.mileage), 93.5f);
    EXPECT_EQ(top(bar_height(22, scales.mileage)), 76);
}

// The mileage is rounded before its tens are taken. 49.5 becomes 50 and gives 30 to 70; taking the
// tens of 49.5 itself would give 20 to 60. With a single month, the high and the low are the same
// value.
TEST(YearGraphScales, MonthMileageRoundsHalvesToEvenAndSetsTheGrid) {
    struct Case {
        float miles;
        std::int16_t extreme;
        std::int32_t bottom;
        std::int32_t top;
    };
    for (const Case& c : {Case{48.5f, 48, 20, 60}, Case{49.5f, 50, 30, 70}, Case{25, 25, 0, 40},
                          Case{39, 39, 10, 50}, Case{40, 40, 20, 60}}) {
        ReportPc pc;
        pc.add_run("T", 6, 1, c.miles, 60, 0);
        const Extremes extremes = find_extremes(scan_year(pc.program.year_table));
        EXPECT_EQ(extremes.miles_high, c.extreme) << c.miles;
        EXPECT_EQ(extremes.miles_low, c.extreme) << c.miles;
        const YearScales scales = scale_ends(extremes);
        EXPECT_EQ(scales.mileage.bottom, c.bottom) << c.miles;
        EXPECT_EQ(scales.mileage.top, c.top) << c.miles;
    }
}

TEST(YearGraphScales, RecordsOutsideTheTwelveMonthsCountInTheYearTotalOnly) {
    ReportPc pc;
    pc.add_run("T", 13, 1, 5, 40, 0);
    pc.add_run("T", 0, 1, 6, 40, 0);
    // A month of 2.5 belongs to neither February nor March: it must not be rounded or truncated
    // into a slot. All four records still add up to 26 miles.
    pc.add_run("T", 2.5f, 1, 7, 40, 0);
    pc.add_run("T", 3, 1, 8, 60, 0);
    const YearTotals totals = scan_year(pc.program.year_table);
    EXPECT_FLOAT_EQ(totals.year_total, 26);
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(totals.months[month].runs, month == 3 ? 1 : 0) << month;
    EXPECT_FLOAT_EQ(totals.months[3].miles, 8);
}

TEST(YearGraphScales, ExtremesStartFromTheirIntegerValues) {
    // A zero-pace month takes part: its 0 reaches both pace extremes.
    ReportPc zero;
    // Twelve miles in no time give the pace 0. The month takes part because it has a run, whatever
    // its pace.
    zero.add_run("T", 4, 1, 12, 0, 0);
    const Extremes zero_pace = find_extremes(scan_year(zero.program.year_table));
    EXPECT_EQ(zero_pace.pace_high, 0);
    EXPECT_EQ(zero_pace.pace_low, 0);
    EXPECT_EQ(zero_pace.miles_high, 12);

    // A single month above the starting lows never reaches them: 900 miles leave
    // the miles low at 800, an average of 400 minutes leaves the pace low at 300.
    ReportPc high;
    high.add_run("T", 5, 1, 900, 360000, 0);
    const Extremes above = find_extremes(scan_year(high.program.year_table));
    EXPECT_EQ(above.miles_low, 800);
    EXPECT_EQ(above.miles_high, 900);
    EXPECT_EQ(above.pace_low, 300);
    EXPECT_EQ(above.pace_high, 400);
    // The bottom comes from the untouched low, 800 - 20, and not from the month's 900 miles.
    EXPECT_EQ(scale_ends(above).mileage.bottom, 780);
}

// The extremes and the printed total stop at 32767, but the ends of a scale need a wider type: the
// top is 32760 + 20 = 32780.
TEST(YearGraphScales, MileagePastTheSixteenBitRangeIsCapped) {
    ReportPc pc;
    pc.add_run("T", 7, 1, 40000, 1, 0);
    const YearTotals totals = scan_year(pc.program.year_table);
    const Extremes extremes = find_extremes(totals);
    EXPECT_EQ(extremes.miles_high, 32767);
    EXPECT_EQ(capped_round(totals.year_total), 32767);
    const YearScales scales = scale_ends(extremes);
    EXPECT_EQ(scales.mileage.top, 32780);
    // The bar leaves the screen at the top; its row stays a 16-bit pixel.
    EXPECT_EQ(bar_top_row(bar_height(40000, scales.mileage)), -1.0);
    // With the low left at 800 the scale starts at 780, so 40000 miles would be 39220 / 32000 *
    // 170, about 208 rows, and end near row -38. Any top above the screen is held at -1, even for
    // a mileage close to the largest float.
    EXPECT_EQ(bar_top_row(bar_height(3e38, scales.mileage)), -1.0);
}

class YearGraphScreen : public ::testing::TestWithParam<DisplayMode> {
  protected:
    bool in_colour() const { return GetParam() == DisplayMode::Colour16; }
    // The pixel value of plain text and lines: colour 7 in the 16-colour mode, and 1 in the
    // two-colour mode, where no other lit value exists.
    int lit() const { return in_colour() ? 7 : 1; }
};

TEST_P(YearGraphScreen, EmptyYearDrawsTheFrameAndNoBar) {
    ReportPc pc(GetParam());
    // The screen can only be checked while year_graph waits for its key, so the checks are
    // registered before the call and run from inside it.
    pc.when_waiting([&] {
        const std::array<std::string, 5> pace = {" 1 ", " 75.5 ", " 150 ", " 224.5 ", " 299 "};
        const std::array<std::string, 5> mileage = {" 20 ", " 210 ", " 400 ", " 590 ", " 780 "};
        // Text rows of the five scale labels from top to bottom. A cell is 8 by 8 pixels, so row r
        // covers the pixel rows from 8 * (r - 1) on.
        const std::array<int, 5> rows = {1, 6, 11, 17, 22};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pc.text_at(rows[i], 2, pace[i].size()), pace[i]);
            EXPECT_EQ(pc.text_at(rows[i], 71, mileage[i].size()), mileage[i]);
        }
        EXPECT_EQ(pc.text_at(23, 1, 4), "1989");
        EXPECT_EQ(pc.text_at(23, 10, 58),
                  "JAN  FEB  MAR  APR  MAY  JUN  JUL  AUG  SEP  OCT  NOV  DEC");
        EXPECT_EQ(pc.text_at(12, 75, 5), "TOTAL");
        EXPECT_EQ(pc.text_at(13, 75, 5), "MILES");
        EXPECT_EQ(pc.text_at(14, 74, 3), " 0 ");
        EXPECT_EQ(pc.text_at(13, 1, 7), "MINUTES");
        EXPECT_EQ(pc.text_at(14, 1, 5), "/MILE");
        EXPECT_EQ(pc.text_at(25, 50, 24), "TYPE ANY KEY TO CONTINUE");
        EXPECT_EQ(pc.text_at(10, 1, 13), std::string(13, ' ')); // "COMPILING ..." is gone

        // Axes, ticks and the dashed grid at rows 42, 85 and 128.
        EXPECT_EQ(pc.pixel(50, 0), lit());
        EXPECT_EQ(pc.pixel(550, 100), lit());
        // The base line starts at x 45, but the bottom label's cells cover it up to x 47.
        EXPECT_EQ(pc.pixel(48, 170), lit());
        // " 299 " fills columns 2 to 6 of text row 22, which are pixels 8 to 47 across and 168 to
        // 175 down, and so wipes this end of the line.
        EXPECT_EQ(pc.pixel(45, 170), 0);
        EXPECT_EQ(pc.pixel(555, 10), lit());
        EXPECT_EQ(pc.pixel(556, 10), 0);
        EXPECT_EQ(pc.pixel(555, 165), 0);
        // The grid lies at the quarters of the 170-row axis, 42.5, 85 and 127.5, with the ties
        // going to the even rows 42 and 128. Pixel 62 falls in a gap between dashes.
        for (int y : {42, 85, 128}) {
            EXPECT_EQ(pc.pixel(60, y), lit()) << y;
            EXPECT_EQ(pc.pixel(62, y), 0) << y;
            EXPECT_EQ(pc.pixel(545, y), lit()) << y;
            EXPECT_EQ(pc.pixel(552, y), 0) << y;
        }
        EXPECT_EQ(pc.pixel(60, 43), 0);
        EXPECT_EQ(pc.pixel(60, 127), 0);
        // No bar anywhere under the scales.
        for (int x = 70; x <= 530; ++x)
            ASSERT_EQ(pc.pixel(x, 150), 0) << x;

        if (in_colour()) {
            EXPECT_EQ(pc.text_colour(13, 1), 4);
            EXPECT_EQ(pc.text_colour(14, 2), 4);
            EXPECT_EQ(pc.text_colour(12, 75), 6);
            EXPECT_EQ(pc.text_colour(14, 75), 6);
            EXPECT_EQ(pc.text_colour(1, 3), 7);
            EXPECT_EQ(pc.text_colour(23, 10), 7);
            // The coloured captions must not leave their colour behind as the current foreground.
            EXPECT_EQ(pc.display.foreground(), 7);
        } else {
            // Without colours the bars are told apart by their filling, so this mode adds a
            // caption saying that the empty boxes are the mileage.
            EXPECT_EQ(pc.text_at(15, 74, 6), "(EMPTY");
            EXPECT_EQ(pc.text_at(16, 75, 6), "BOXES)");
        }
    });
    year_graph(pc.program);
    // Expectations inside when_waiting prove nothing if that step never runs; an empty list shows
    // that it was not left over.
    EXPECT_TRUE(pc.host.steps.empty());
}

TEST_P(YearGraphScreen, TwoMonthWorkedExampleBars) {
    ReportPc pc(GetParam());
    add_two_months(pc);
    pc.when_waiting([&] {
        const std::array<std::string, 5> pace = {" 9 ", " 8.25 ", " 7.5 ", " 6.75 ", " 6 "};
        const std::array<std::string, 5> mileage = {" 40 ", " 30 ", " 20 ", " 10 ", " 0 "};
        const std::array<int, 5> rows = {1, 6, 11, 17, 22};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pc.text_at(rows[i], 2, pace[i].size()), pace[i]);
            EXPECT_EQ(pc.text_at(rows[i], 71, mileage[i].size()), mileage[i]);
        }
        EXPECT_EQ(pc.text_at(14, 74, 4), " 37 ");

        // In two colours both bars are drawn with 1, so there only the outlines and the empty
        // inside distinguish them.
        const int pace_colour = in_colour() ? 4 : 1;
        const int mileage_colour = in_colour() ? 6 : 1;
        // January pace (70,170)-(80,57), mileage (80,170)-(90,106), drawn second.
        EXPECT_EQ(pc.pixel(70, 57), pace_colour);
        EXPECT_EQ(pc.pixel(70, 56), 0);
        EXPECT_EQ(pc.pixel(69, 100), 0);
        // The two bars share column 80. The pace bar is the taller one, so its edge still shows
        // down to row 105, and the mileage bar covers it from its own top at 106.
        EXPECT_EQ(pc.pixel(80, 105), pace_colour);
        EXPECT_EQ(pc.pixel(80, 106), mileage_colour);
        EXPECT_EQ(pc.pixel(90, 106), mileage_colour);
        EXPECT_EQ(pc.pixel(90, 105), 0);
        EXPECT_EQ(pc.pixel(91, 150), 0);
        EXPECT_EQ(pc.pixel(75, 170), pace_colour);
        // February pace (110,170)-(120,99), mileage (120,170)-(130,76): 76.5 goes to 76.
        EXPECT_EQ(pc.pixel(110, 99), pace_colour);
        EXPECT_EQ(pc.pixel(110, 98), 0);
        EXPECT_EQ(pc.pixel(130, 76), mileage_colour);
        EXPECT_EQ(pc.pixel(125, 76), mileage_colour);
        EXPECT_EQ(pc.pixel(125, 75), 0);
        EXPECT_EQ(pc.pixel(130, 170), mileage_colour);
        // The mileage bar is filled in 16 colours and an empty box in two.
        EXPECT_EQ(pc.pixel(125, 150), in_colour() ? 6 : 0);
        EXPECT_EQ(pc.pixel(85, 150), in_colour() ? 6 : 0);
        // The pace bar is filled in both modes, unlike the mileage bar beside it.
        EXPECT_EQ(pc.pixel(115, 150), pace_colour);
        // The bars are drawn over the dashes.
        EXPECT_EQ(pc.pixel(115, 128), pace_colour);
        // No bar for March.
        EXPECT_EQ(pc.pixel(155, 150), 0);
        EXPECT_EQ(pc.pixel(165, 150), 0);
    });
    year_graph(pc.program);
    EXPECT_TRUE(pc.host.steps.empty());
}

TEST_P(YearGraphScreen, ZeroPaceMonthCountsButHasNoBar) {
    ReportPc pc(GetParam());
    // January has the pace 80 / 10 = 8. March has 20 miles in no time: its miles count in the
    // total of 30 and its pace of 0 pulls the scale down to -1.
    pc.add_run("T", 1, 5, 10, 80, 0);
    pc.add_run("T", 3, 5, 20, 0, 0);
    pc.when_waiting([&] {
        EXPECT_EQ(pc.text_at(14, 74, 4), " 30 ");
        // Pace scale -1 to 9 (the zero-pace month reaches the low), mileage 0 to 40.
        EXPECT_EQ(pc.text_at(1, 2, 3), " 9 ");
        EXPECT_EQ(pc.text_at(22, 2, 3), "-1 ");
        EXPECT_EQ(pc.text_at(1, 71, 4), " 40 ");
        EXPECT_EQ(pc.pixel(75, 160), in_colour() ? 4 : 1);
        // Month m has its bars from x 30 + 40 * m, so March would cover 150 to 170. Row 160 would
        // show either bar: a pace of 0 on the scale -1 to 9 is 17 rows high, and 20 of 40 miles is
        // 85. A zero pace therefore suppresses the mileage bar as well.
        for (int x = 150; x <= 170; ++x)
            EXPECT_EQ(pc.pixel(x, 160), 0) << x;
    });
    year_graph(pc.program);
}

TEST_P(YearGraphScreen, YearLineTakesTheYearFromTheFileNameNotItsDirectory) {
    ReportPc pc(GetParam());
    // The directory has a dot and an extension of its own, so neither the start of the path nor
    // its first dot leads to the year. Only the 77 after the last slash does, shown with 19 in
    // front.
    pc.program.year_table.year_file_name = "ARCHIVE.DAT/77.DAT";
    pc.when_waiting([&] { EXPECT_EQ(pc.text_at(23, 1, 4), "1977"); });
    reports::year_graph(pc.program);
}

// The TEST_P bodies above run only through this line, once for each graphics mode.
INSTANTIATE_TEST_SUITE_P(BothModes, YearGraphScreen, both_graphics_modes, graphics_mode_name);

TEST(YearGraphCaptions, TextReplacesTheAxisUnderItsCells) {
    ReportPc pc;
    // The first check only rules out colour 7, because a stroke of the last letter may light this
    // pixel in the caption's own colour.
    pc.when_waiting([&] {
        // "MINUTES" ends in column 7, pixels 48-55: the axis at x 50 is gone on
        // rows 96-103; the trailing blank of the label " 75.5 " blanks rows 40-47,
        // where the dash drawn later crosses it on row 42.
        for (int y : {96, 103})
            EXPECT_NE(pc.pixel(50, y), 7) << y;
        EXPECT_EQ(pc.pixel(50, 40), 0);
        EXPECT_EQ(pc.pixel(50, 47), 0);
        // This pixel depends on the order of drawing: the label blanks the axis first and the dash
        // then lights it again. Drawn the other way round, the grid would have a hole here.
        EXPECT_EQ(pc.pixel(50, 42), 7);
        EXPECT_EQ(pc.pixel(50, 95), 7);
        EXPECT_EQ(pc.pixel(50, 112), 7);
    });
    year_graph(pc.program);
}

} // namespace
} // namespace sm::tests
