// The month graph: its layout arithmetic, the gathering of a month's runs, and
// the drawn screen's pixels and text cells in both graphics modes.
#include "reports/distance_class.h"
#include "reports/month_graph_layout.h"
#include "reports/month_runs.h"
#include "services/runtime_error.h"

#include <gtest/gtest.h>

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

log::YearTable table_of(const std::vector<LoggedRun>& runs) {
    log::YearTable table;
    table.slot_count = log::slots;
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
    } catch (const services::RuntimeError& error) {
        EXPECT_EQ(error.code, 6);
    }
}

} // namespace
} // namespace sm::tests
