// The table row printer: one run as one line of the month table and the race
// table, in the colour of its distance class.
#pragma once

#include "services/screen.h"
#include "year_data/year_table.h"

#include <cstdint>
#include <string_view>

namespace sm::reports {

// The header over each column of table lines (37 characters).
inline constexpr std::string_view table_header = " DATE       MILES    E.T.   MIN/MILE ";
inline constexpr std::string_view table_line_template = "##/##/##    ##.#   ###:##    ##:##";

// The eight values of one table line, in the order of the line.
struct RowValues {
    float month = 0;
    float day = 0;
    float year = 0;
    float miles = 0;
    float minutes = 0;
    float seconds = 0;
    float pace_minutes = 0;
    float pace_seconds = 0;
};

RowValues row_values(const year_data::YearTable& table, int slot);

// Prints the line at the cursor and ends it with a line break. With the colour
// flag not 0 the line takes its distance colour, and foreground 7 on blue is put
// back after it; with the flag 0 no colour is set.
void table_row_printer(services::Screen& screen, std::int16_t colour_flag, const RowValues& row);

} // namespace sm::reports
