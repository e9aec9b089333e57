/*
 * Compiles the year's monthly totals, derives the two scales from them and draws a pair of bars
 * per month against both. Totals come first, because the extremes and then the scale ends are
 * computed from them, and labels and bars share those scales so that they match. The bars are
 * drawn last, over the frame and the grid. The colour flag chooses between coloured filled bars
 * and a filled and an outlined bar.
 */
#include "screens/reports/year_graph.h"

#include "numbers/number_text.h"
#include "platform/colours.h"
#include "screens/log/year_load.h"
#include "screens/reports/year_graph_scales.h"
#include "services/closing_wait.h"
#include "services/formatted_print.h"
#include "services/number_print.h"
#include "year_data/year_file_line.h"

#include <array>

namespace sm::reports {

namespace {

using services::PrintEnd;

// Text rows are 8 pixels high, so row 1 stands at the top of the scale and row 22 holds its bottom
// line at pixel row 170.
constexpr std::array<int, 5> label_rows = {1, 6, 11, 17, 22};

// The left axis stands at x 50, the right one at x 550, and the base line reaches 5 pixels left of
// the left axis.
void draw_frame(services::Screen& screen) {
    screen.line(50, 0, 50, 170);
    screen.line(45, 170, 550, 170);
    screen.line(550, 0, 550, 170);
}

// Top, three quarters, half, a quarter and bottom, each as number text with its
// trailing blank. A value past the 16-bit range prints alike as a float.
void print_labels(services::Screen& screen, Scale scale, int column, PrintEnd last_end) {
    // The values run from top to bottom to pair with label_rows by index; both arrays must keep
    // five entries in that order.
    const std::array<float, 3> middle = middle_labels(scale);
    const std::array<float, 5> values = {static_cast<float>(scale.top), middle[0], middle[1],
                                         middle[2], static_cast<float>(scale.bottom)};
    for (std::size_t i = 0; i < values.size(); ++i) {
        screen.locate(label_rows[i], column);
        // Just the bottom label takes the caller's line ending; the others leave the cursor for
        // the next locate.
        services::print_number(screen, values[i],
                               i + 1 == values.size() ? last_end : PrintEnd::Stay);
    }
}

// Sixteen ticks on the right axis, one each 10 pixels. They divide the height evenly and do not
// stand for round mileages.
void draw_ticks(services::Screen& screen) {
    for (int y = 10; y <= 160; y += 10)
        screen.line(550, y, 555, y);
}

// Dashes of 5 pixels with gaps of 5, at a quarter, half and three quarters of the 170-pixel
// height, where the values of middle_labels belong. The last dash ends on the right axis at x 550.
void draw_dashed_grid(services::Screen& screen) {
    for (int x = 45; x <= 545; x += 10) {
        screen.line(x, 42.5, x + 5, 42.5);
        screen.line(x, 85, x + 5, 85);
        screen.line(x, 127.5, x + 5, 127.5);
    }
}

void print_total_miles(services::Screen& screen, std::int16_t year_total) {
    screen.locate(12, 75);
    screen.print("TOTAL", PrintEnd::LineEnd);
    screen.locate(13, 75);
    screen.print("MILES", PrintEnd::LineEnd);
    screen.locate(14, 74);
    services::print_number(screen, year_total, PrintEnd::LineEnd);
}

// The captions double as the legend. In colour each is printed in the colour of its bars; without
// colour the mileage caption gets an extra note that its bars are the empty boxes.
void print_captions(Program& program, std::int16_t year_total) {
    auto& screen = program.screen;
    if (program.colour_flag != 0) {
        screen.set_colours(platform::colour::red, platform::colour::blue);
        screen.locate(13, 1);
        screen.print("MINUTES", PrintEnd::LineEnd);
        screen.locate(14, 1);
        screen.print("/MILE", PrintEnd::LineEnd);
        screen.set_colours(platform::colour::brown, platform::colour::blue);
        print_total_miles(screen, year_total);
        // The text colour is put back here, so what is printed after the captions does not stay
        // brown.
        screen.set_colours(platform::colour::light_grey, platform::colour::blue);
        return;
    }
    screen.locate(13, 1);
    screen.print("MINUTES", PrintEnd::Stay);
    screen.locate(14, 1);
    screen.print("/MILE", PrintEnd::Stay);
    print_total_miles(screen, year_total);
    screen.locate(15, 74);
    screen.print("(EMPTY", PrintEnd::LineEnd);
    screen.locate(16, 75);
    screen.print("BOXES)", PrintEnd::LineEnd);
}

void draw_bars(Program& program, const YearTotals& totals, const YearScales& scales) {
    auto& screen = program.screen;
    const bool in_colour = program.colour_flag != 0;
    for (int month = 1; month <= 12; ++month) {
        const MonthTotal& total = totals.months[month];
        // Months without runs have a zero sum and are skipped, which also keeps the division below
        // from a zero run count. A month whose paces add up to 0 gets no mileage bar either.
        if (!(total.pace_sum > 0))
            continue;
        const float pace_height =
            bar_height(static_cast<double>(total.pace_sum) / total.runs, scales.pace);
        const float mileage_height = bar_height(total.miles, scales.mileage);
        // January's pair spans x 70 to 90 and December's 510 to 530, inside the right axis. The
        // step of 40 pixels equals the five text columns between month names.
        const int left_px = 40 * month + 30;
        if (in_colour) {
            screen.filled_box(left_px, 170, left_px + 10, bar_top_row(pace_height),
                              platform::colour::red);
            screen.filled_box(left_px + 10, 170, left_px + 20, bar_top_row(mileage_height),
                              platform::colour::brown);
        } else {
            // The pace bar is filled and the mileage bar is an outline, which tells them apart
            // without colour.
            screen.filled_box(left_px, 170, left_px + 10, bar_top_row(pace_height));
            screen.box(left_px + 10, 170, left_px + 20, bar_top_row(mileage_height));
        }
    }
}

} // namespace

void year_graph(Program& program) {
    auto& screen = program.screen;
    // The load must come before the scan; a record counter of 0 is taken to mean that no year is
    // in memory.
    if (program.year_table.record_counter == 0)
        log::year_load(program);
    screen.clear();
    screen.locate(10, 1);
    screen.print("COMPILING ...", PrintEnd::LineEnd);

    const YearTotals totals = scan_year(program.year_table);
    const YearScales scales = scale_ends(find_extremes(totals));
    // The total is a float sum, so it is limited to the 16-bit range before it is printed as an
    // integer.
    const std::int16_t year_total = capped_round(totals.year_total);

    screen.clear();
    draw_frame(screen);
    print_labels(screen, scales.pace, 2, PrintEnd::Stay);
    draw_ticks(screen);
    print_labels(screen, scales.mileage, 71, PrintEnd::LineEnd);
    draw_dashed_grid(screen);
    screen.locate(23, 1);
    // With the C++ escapes undone, the template is 19 followed by two backslashes, the PRINT USING
    // field for a two-character string, so 85 would print as 1985.
    services::formatted_print(screen, "19\\\\",
                              {year_data::year_characters(program.year_table.year_file_name)},
                              PrintEnd::LineEnd);
    // Column 10 begins at pixel 72, which puts each name under its month's pair of bars.
    screen.locate(23, 10);
    screen.print("JAN  FEB  MAR  APR  MAY  JUN  JUL  AUG  SEP  OCT  NOV  DEC", PrintEnd::LineEnd);
    print_captions(program, year_total);
    draw_bars(program, totals, scales);
    services::closing_wait(program);
}

} // namespace sm::reports
