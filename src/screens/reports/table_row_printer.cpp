/*
 * Gathers one slot of the year table into a row of floats and prints it through the shared line
 * template. The two steps are separate, so the printer needs no access to the table.
 */
#include "screens/reports/table_row_printer.h"

#include "platform/colours.h"
#include "screens/reports/distance_class.h"
#include "services/formatted_print.h"

namespace sm::reports {

RowValues row_values(const year_data::YearTable& table, int slot) {
    // The values are matched by position to the fields of RowValues, so a change of order here
    // would put numbers in the wrong columns. The day is stored as an integer and needs the cast.
    return {table.month[slot],        static_cast<float>(table.day[slot]),
            table.year[slot],         table.miles[slot],
            table.minutes[slot],      table.seconds[slot],
            table.pace_minutes[slot], table.pace_seconds[slot]};
}

void table_row_printer(services::Screen& screen, std::int16_t colour_flag, const RowValues& row) {
    if (colour_flag != 0)
        screen.set_colours(distance_colour(distance_class(row.miles)), 1);
    services::formatted_print(screen, table_line_template,
                              {row.month, row.day, row.year, row.miles, row.minutes, row.seconds,
                               row.pace_minutes, row.pace_seconds},
                              services::PrintEnd::LineEnd);
    // The colours are reset so that the distance colour does not carry over to the next header,
    // divider or summary.
    if (colour_flag != 0)
        screen.set_colours(platform::colour::light_grey, platform::colour::blue);
}

} // namespace sm::reports
