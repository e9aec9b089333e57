/*
 * Lists the slots marked as races in the paged two-column table and ends with their average pace.
 * The year is loaded first when the record counter is 0, and the last slot to scan is worked out
 * after that. The program's run count serves both as the line counter and as the divisor of the
 * average.
 */
#include "screens/reports/race_table.h"

#include "screens/log/year_load.h"
#include "screens/reports/average_pace.h"
#include "screens/reports/table_layout.h"
#include "screens/reports/table_row_printer.h"
#include "screens/reports/year_scan.h"
#include "services/closing_wait.h"
#include "services/formatted_print.h"

namespace sm::reports {

using services::PrintEnd;

void race_table(Program& program) {
    auto& screen = program.screen;
    // This is a reference, not a copy, so the scan below sees the table as it stands after a load.
    const auto& table = program.year_table;
    if (table.record_counter == 0)
        log::year_load(program);
    screen.clear();
    print_table_header(screen, left_column);

    program.run_count = 0;
    float pace_sum = 0;
    const int last_slot = last_slot_to_scan(table);
    for (int slot = 1; slot <= last_slot; ++slot) {
        if (table.run_type[slot] != "R")
            continue;
        // The count is raised after printing here, hence the 1 added to get this line's number.
        place_table_line(program, race_table_shape, program.run_count + 1);
        table_row_printer(screen, program.colour_flag, row_values(table, slot));
        pace_sum += table.pace[slot];
        ++program.run_count;
    }

    if (pace_sum == 0) {
        // Row 3 is the empty line under the header. In this branch the program's average seconds
        // keep their earlier value.
        screen.locate(3, 1);
        screen.print("NO RACE DATA FOR YEAR SELECTED", PrintEnd::LineEnd);
        screen.print("YEAR: " + table.year_file_name, PrintEnd::LineEnd);
    } else {
        const MinutesAndSeconds average = average_pace(pace_sum, program.run_count);
        program.average_seconds = average.seconds;
        print_average_rate(program, " AVERAGE RACING RATE :", average);
    }
    services::closing_wait(program);
}

} // namespace sm::reports
