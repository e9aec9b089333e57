/*
 * Decides from a line's number where it belongs on a two-column page, and does the drawing or
 * paging needed before it. The decision is pure arithmetic in step_before_line; place_table_line
 * carries it out. The vertical position is not computed: it comes from the cursor, so callers must
 * place lines in sequence and end each with one line break.
 */
#include "screens/reports/table_layout.h"

#include "screens/reports/table_row_printer.h"
#include "services/closing_wait.h"
#include "services/text_ops.h"

namespace sm::reports {

using services::PrintEnd;

LineStep step_before_line(TableShape shape, int line_number) {
    const int lines_per_page = 2 * shape.lines_per_column;
    const int place_on_page = (line_number - 1) % lines_per_page;
    if (place_on_page == 0)
        return line_number == 1 ? LineStep::LeftColumn : LineStep::NewPage;
    if (place_on_page < shape.lines_per_column)
        return LineStep::LeftColumn;
    if (place_on_page == shape.lines_per_column)
        return LineStep::StartRightColumn;
    return LineStep::RightColumn;
}

void print_table_header(services::Screen& screen, int column) {
    screen.locate(2, column);
    screen.print(table_header, PrintEnd::LineEnd);
    screen.line_end();
}

void place_table_line(Program& program, TableShape shape, int line_number) {
    auto& screen = program.screen;
    switch (step_before_line(shape, line_number)) {
    case LineStep::LeftColumn:
        screen.locate(screen.cursor_row(), left_column);
        return;
    case LineStep::StartRightColumn: {
        const int last_row = first_line_row + shape.lines_per_column - 1;
        // For 15 lines the divider covers rows 3 to 18.
        for (int row = first_line_row - 1; row <= last_row; ++row) {
            screen.locate(row, divider_column);
            screen.print(services::character(179), PrintEnd::LineEnd);
        }
        print_table_header(screen, right_column);
        // The header leaves the cursor at column 1 of row 4, so the column has to be set again for
        // the first right-hand line.
        screen.locate(screen.cursor_row(), right_column);
        return;
    }
    case LineStep::RightColumn:
        screen.locate(screen.cursor_row(), right_column);
        return;
    case LineStep::NewPage:
        // The wait must precede the clearing, or the full page would vanish unread.
        services::closing_wait(program);
        screen.clear();
        print_table_header(screen, left_column);
        return;
    }
}

} // namespace sm::reports
