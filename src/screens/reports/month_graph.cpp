/*
 * Draws one month's runs as bars of pace, with an average line, a scale and a legend. The month is
 * chosen first, its runs are gathered from the year table, and one scale worked out from their
 * smallest and largest pace places the bars, the average and the labels alike. Lines are drawn
 * over the bars and text comes last. With the colour flag set, distance classes differ by colour;
 * without it, by empty, hatched and filled boxes.
 */
#include "screens/reports/month_graph.h"

#include "numbers/number_text.h"
#include "platform/colours.h"
#include "screens/reports/distance_class.h"
#include "screens/reports/mean_pace.h"
#include "screens/reports/month_choice.h"
#include "screens/reports/month_graph_layout.h"
#include "screens/reports/month_runs.h"
#include "services/closing_wait.h"
#include "services/formatted_print.h"
#include "services/number_print.h"
#include "year_data/year_file_line.h"

#include <string>

namespace sm::reports {

namespace {

using services::PrintEnd;

// Horizontal position of the pace axis, from which the average line also starts.
constexpr int axis_x_px = 50;

bool sixteen_colours(const Program& program) {
    return program.colour_flag != 0;
}

// Takes the place of the whole graph when the month holds no runs, so the scale and the mean are
// not worked out from nothing.
void show_no_data(Program& program) {
    auto& screen = program.screen;
    screen.clear();
    screen.locate(8, 29);
    screen.print("MONTH: ", PrintEnd::Stay);
    services::print_number(screen, program.selected_month, PrintEnd::NextZone);
    screen.print("YEAR: ", PrintEnd::Stay);
    screen.print(program.year_table.year_file_name, PrintEnd::LineEnd);
    screen.locate(9, 25);
    screen.print("NO DATA FOR MONTH AND YEAR SELECTED", PrintEnd::LineEnd);
}

// The bar stands on the scale's bottom row and reaches up to top_px. Its height shows the pace,
// while the miles just choose its colour or pattern.
void draw_bar(Program& program, float left_px, float top_px, float miles) {
    auto& screen = program.screen;
    const DistanceClass distance = distance_class(miles);
    const float right_px = left_px + 5;
    if (sixteen_colours(program)) {
        screen.filled_box(left_px, scale_bottom_row_px, right_px, top_px,
                          distance_colour(distance));
        return;
    }
    switch (distance) {
    case DistanceClass::Short:
        screen.box(left_px, scale_bottom_row_px, right_px, top_px);
        break;
    case DistanceClass::Medium: {
        screen.box(left_px, scale_bottom_row_px, right_px, top_px);
        // Diagonals every 4 rows from the top; at least one, even when it ends
        // below the axis.
        float diagonal_top_px = top_px;
        // A top at row 100 gives diagonals starting at 100, 104 and so on to 164, 17 in all; the
        // next start, 168, is past 167 and ends the loop. A top at row 0 needs 42, so the limit of
        // 50 matters just for tops far above the screen.
        for (int diagonal = 0; diagonal < 50; ++diagonal) {
            screen.line(left_px, diagonal_top_px, right_px,
                        static_cast<double>(diagonal_top_px) + 4);
            diagonal_top_px += 4;
            if (diagonal_top_px > 167)
                break;
        }
        break;
    }
    case DistanceClass::Long:
        screen.filled_box(left_px, scale_bottom_row_px, right_px, top_px);
        break;
    }
}

void draw_bars_and_days(Program& program, const MonthRuns& runs, PaceScale scale) {
    DayLabels labels;
    // Bars are numbered from 1 for their position, but the arrays start at 0, hence k - 1.
    for (int k = 1; k <= runs.listed_count(); ++k) {
        const float top_px = pace_row_px(runs.pace[k - 1], scale);
        const float left_px = bar_left_edge_px(k);
        draw_bar(program, left_px, top_px, runs.miles[k - 1]);
        // Asked once for each bar, in bar order, because the label object keeps its place between
        // calls. No column means that this bar goes without a day number.
        if (const auto column = labels.next()) {
            program.screen.locate(23, *column);
            services::print_number(program.screen, runs.day[k - 1], PrintEnd::Stay);
        }
    }
}

void draw_average(Program& program, const MonthRuns& runs, PaceScale scale) {
    auto& screen = program.screen;
    // Uses the count of all runs of the month, not of the bars drawn, to match the pace sum. The
    // count is above 0 here, since month_graph sends an empty month to show_no_data.
    const float average_row_px = pace_row_px(mean_pace(runs.pace_sum, runs.run_count), scale);
    const bool colours = sixteen_colours(program);
    // Without colours no colour is passed and the screen's own choice applies.
    screen.line(axis_x_px, average_row_px, 610, average_row_px,
                colours ? std::optional<int>(4) : std::nullopt);
    screen.locate(average_label_row(average_row_px), 78);
    if (colours)
        screen.set_colours(platform::colour::red, platform::colour::blue);
    screen.print("AVE", PrintEnd::Stay);
    if (colours)
        screen.set_colours(platform::colour::light_grey, platform::colour::blue);
}

// At three, two and one quarter of the scale, over the bars.
void draw_quarter_lines(Program& program) {
    // Dashes of 10 pixels every 21: 45 to 55, 66 to 76, and so on up to 612 to 622. The rows are
    // quarters of a height of 170, as 170 / 4 = 42.5.
    for (int x_px = 45; x_px <= 620; x_px += 21)
        for (const double y_px : {42.5, 85.0, 127.5})
            program.screen.line(x_px, y_px, x_px + 10, y_px);
}

void print_legend_and_total(Program& program, const MonthRuns& runs) {
    auto& screen = program.screen;
    const bool colours = sixteen_colours(program);
    screen.locate(1, 35);
    if (colours) {
        screen.set_colours(platform::colour::cyan, platform::colour::blue);
        // The classes go by the stored miles, so a run of 9.5 miles has the colour of the 5-9
        // group.
        screen.print("( < 5 Miles)  ", PrintEnd::Stay);
        screen.set_colours(platform::colour::yellow, platform::colour::blue);
        screen.print("(5-9 Miles)  ", PrintEnd::Stay);
        screen.set_colours(platform::colour::light_magenta, platform::colour::blue);
        screen.print("(10+ Miles)", PrintEnd::LineEnd);
        // Brown is for the total printed below; light grey is put back at the end so that later
        // text is not tinted.
        screen.set_colours(platform::colour::brown, platform::colour::blue);
    } else {
        screen.print("CROSS-HATCHED >5 MI; FILLED-IN BOXES >10 MI.", PrintEnd::LineEnd);
    }
    screen.locate(2, 40);
    services::print_number(screen, runs.total_miles, PrintEnd::Stay);
    screen.print("miles run this month.", PrintEnd::LineEnd);
    if (colours)
        screen.set_colours(platform::colour::light_grey, platform::colour::blue);
}

// The text rows are those beside the lines they name: at 8 pixels a row, row 6 covers pixels 40 to
// 47 and so the line at 42.5, row 11 the one at 85, and row 17 starts at 128, next to 127.5. The
// faster or slower end is decided by the scale, not here.
void print_scale_labels(Program& program, PaceScale scale) {
    auto& screen = program.screen;
    screen.locate(1, 3);
    services::print_number(screen, scale.top, PrintEnd::LineEnd);
    screen.locate(6, 3);
    services::print_number(screen, scale_label(scale, 0.75), PrintEnd::LineEnd);
    screen.locate(11, 3);
    services::print_number(screen, scale_label(scale, 0.5), PrintEnd::LineEnd);
    screen.locate(17, 3);
    services::print_number(screen, scale_label(scale, 0.25), PrintEnd::LineEnd);
    screen.locate(22, 3);
    services::print_number(screen, scale.bottom, PrintEnd::LineEnd);
    screen.locate(13, 1);
    screen.print("MINUTES", PrintEnd::Stay);
    screen.locate(14, 1);
    screen.print("/MILE", PrintEnd::Stay);
}

// More runs than there are bars: say how many are drawn. Total and average count them all.
void note_runs_not_drawn(Program& program, const MonthRuns& runs) {
    if (runs.run_count <= runs.listed_count())
        return;
    program.screen.locate(25, 1);
    program.screen.print("FIRST " + std::to_string(runs.listed_count()) + " OF " +
                             std::to_string(runs.run_count) + " RUNS SHOWN",
                         PrintEnd::Stay);
}

void draw_graph(Program& program, const MonthRuns& runs) {
    auto& screen = program.screen;
    // Worked out once and passed on, so that bars, average and labels cannot disagree.
    const PaceScale scale = widened_scale(runs.rounded_smallest_pace, runs.rounded_largest_pace);
    screen.line(axis_x_px, 0, axis_x_px, scale_bottom_row_px);
    screen.line(45, scale_bottom_row_px, 620, scale_bottom_row_px);
    // The bars go first, because a filled bar drawn later would cover the average and the quarter
    // lines.
    draw_bars_and_days(program, runs, scale);
    draw_average(program, runs, scale);
    draw_quarter_lines(program);
    print_legend_and_total(program, runs);
    print_scale_labels(program, scale);
    screen.locate(23, 1);
    // The escaped pattern is ## / and two backslashes, a text field two characters wide: month 3
    // of 87.DAT shows as 3/87.
    services::formatted_print(
        screen, "##/\\\\",
        {program.selected_month, year_data::year_characters(program.year_table.year_file_name)},
        PrintEnd::LineEnd);
    note_runs_not_drawn(program, runs);
}

} // namespace

void month_graph(Program& program) {
    // Has to come before the gathering: it sets the selected month and, when no year is loaded,
    // fills the table that the runs are taken from.
    choose_month(program);
    const MonthRuns runs = gather_month_runs(program.year_table, program.selected_month);
    if (runs.run_count == 0)
        show_no_data(program);
    else
        draw_graph(program, runs);
    // Both outcomes end here, so the notice and the graph alike stay in view until the wait is
    // over.
    services::closing_wait(program);
}

} // namespace sm::reports
