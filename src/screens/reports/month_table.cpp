/*
 * Prints the chosen month's runs as a paged two-column table, followed by the month's total and
 * average. The month choice comes first because the scan reads the selected month from the
 * program. Each matching slot adds to the sums, raises the shared run count and is then placed and
 * printed under that count as its line number.
 */
#include "screens/reports/month_table.h"

#include "platform/colours.h"
#include "screens/reports/average_pace.h"
#include "screens/reports/month_choice.h"
#include "screens/reports/table_layout.h"
#include "screens/reports/table_row_printer.h"
#include "screens/reports/year_scan.h"
#include "services/closing_wait.h"
#include "services/formatted_print.h"

namespace sm::reports {

using services::PrintEnd;

void month_table(Program& program) {
    choose_month(program);
    auto& screen = program.screen;
    const auto& table = program.year_table;
    print_table_header(screen, left_column);

    program.run_count = 0;
    float total_miles = 0;
    float pace_sum = 0;
    const float month = program.selected_month;
    const int last_slot = last_slot_to_scan(table);
    for (int slot = 1; slot <= last_slot; ++slot) {
        if (table.month[slot] != month)
            continue;
        total_miles += table.miles[slot];
        pace_sum += table.pace[slot];
        // Raised before the line is placed, since line numbers start at 1 and the first must be
        // recognised as the start of the table.
        ++program.run_count;
        place_table_line(program, month_table_shape, program.run_count);
        table_row_printer(screen, program.colour_flag, row_values(table, slot));
    }

    MinutesAndSeconds average;
    // A zero pace sum stands for no data and skips the division by the run count; average then
    // keeps its default value, which is still stored and printed below.
    if (pace_sum == 0)
        screen.print("NO DATA FOR MONTH SELECTED", PrintEnd::LineEnd);
    else
        average = average_pace(pace_sum, program.run_count);
    program.average_seconds = average.seconds;

    if (program.colour_flag != 0)
        screen.set_colours(platform::colour::brown, platform::colour::blue);
    screen.locate(21, 27);
    screen.print(" MONTH'S TOTAL MILES :", PrintEnd::LineEnd);
    // The label is 22 characters long from column 27, so the total follows directly at column 49.
    // Row 21 lies below the last table line, on row 18.
    screen.locate(21, 49);
    services::formatted_print(screen, "###.#", {total_miles}, PrintEnd::LineEnd);
    print_average_rate(program, " MONTH'S AVERAGE RATE:", average);
    services::closing_wait(program);
}

} // namespace sm::reports
