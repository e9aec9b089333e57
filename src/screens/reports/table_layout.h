// The layout of the two report tables: lines in a left column from column 1 and
// a right column from column 43, a divider of code 179 at column 40 between them,
// and a new page once both columns are full.
#pragma once

#include "services/program.h"

#include <cstdint>

namespace sm::reports {

struct TableShape {
    // Lines in one column; they stand on rows 4 onwards, the divider on rows 3 to
    // the last of them.
    std::int16_t lines_per_column;
};

inline constexpr TableShape month_table_shape{15};
inline constexpr TableShape race_table_shape{17};

inline constexpr int left_column = 1;
inline constexpr int right_column = 43;
inline constexpr int divider_column = 40;
inline constexpr int first_line_row = 4;

// What comes before the line numbered line_number (from 1) of a table.
enum class LineStep {
    LeftColumn,       // the line goes at column 1, where the cursor already is
    StartRightColumn, // the divider and the right header come first
    RightColumn,      // the line goes at column 43 of the cursor's row
    NewPage,          // the page is ended and a new one begun, its first line on the left
};

LineStep step_before_line(TableShape shape, int line_number);

// The header at row 2 of the given column, a line break and an empty line: the
// cursor is then on row 4, column 1.
void print_table_header(services::Screen& screen, int column);

// Carries out the step before a line and leaves the cursor where the line goes.
// A new page waits for a key or a click on the full one first.
void place_table_line(Program& program, TableShape shape, int line_number);

} // namespace sm::reports
