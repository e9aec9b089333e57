/*
 * Draws the whole advice page from one PaceRow and returns at once; waiting for the reader is left
 * to the caller. The frames come first, then three columns of text at fixed positions, with each
 * time printed by print_time. The easy, even and interval paces come straight from the row, while
 * the times for 880 and 440 yards are worked out from its interval pace.
 */
#include "screens/coaching/advice_screen.h"

#include "numbers/number_text.h"
#include "platform/colours.h"
#include "screens/coaching/interval_times.h"
#include "services/number_print.h"

#include <string_view>

namespace sm::coaching {

namespace {

using services::PrintEnd;

void print_line(Program& program, int row, int column, std::string_view text) {
    program.screen.locate(row, column);
    program.screen.print(text, PrintEnd::LineEnd);
}

// Minutes and seconds as number text around a colon, then the text that ends the line.
void print_time(Program& program, int row, int column, std::int16_t minutes, std::int16_t seconds,
                std::string_view after) {
    // The parts follow one another from a single locate, so just the last one may end the line.
    auto& screen = program.screen;
    screen.locate(row, column);
    services::print_number(screen, minutes, PrintEnd::Stay);
    screen.print(":", PrintEnd::Stay);
    services::print_number(screen, seconds, PrintEnd::Stay);
    screen.print(after, PrintEnd::LineEnd);
}

} // namespace

void draw_advice(Program& program, const PaceRow& row) {
    auto& screen = program.screen;
    screen.clear();
    // Colours are set only when the flag is -1; otherwise frames and text keep the current ones.
    if (program.colour_flag == -1)
        screen.set_colours(platform::colour::green, platform::colour::blue);
    // Each frame is two boxes 2 pixels apart sideways, which doubles its upright sides.
    screen.box(10, 10, 210, 180);
    screen.box(12, 10, 212, 180);
    screen.box(424, 10, 629, 180);
    screen.box(426, 10, 631, 180);
    // The frames are done, so the text switches from green to light grey on the same blue.
    if (program.colour_flag == -1)
        screen.set_colours(platform::colour::light_grey, platform::colour::blue);

    // An interval pace of 7:20 per mile gives 3:40 for the half mile and 1:50 for the quarter.
    const RepeatTime half_mile = half_mile_time(row);
    const RepeatTime quarter_mile = quarter_mile_time(row);

    print_line(program, 4, 5, "3-4 TIMES PER WEEK");
    print_line(program, 7, 3, "Run three miles or more");
    print_line(program, 8, 3, "at a pace no slower than");
    print_time(program, 9, 5, row.easy_limit_minutes, row.easy_limit_seconds, " per mile");
    print_line(program, 10, 5, "but not as fast as");
    print_time(program, 11, 5, row.even_minutes, row.even_seconds, "per mile.");

    print_line(program, 4, 33, "1 TIME PER WEEK");
    print_line(program, 7, 32, "Run 3 to 5 miles");
    print_line(program, 8, 31, "at an even pace of");
    print_time(program, 9, 31, row.even_minutes, row.even_seconds, " per mile");

    print_line(program, 4, 60, "1 TIME PER WEEK");
    print_line(program, 7, 57, "Run 3 to 6, 880 yard");
    print_line(program, 8, 58, "(1/2 mi.) intervals");
    print_line(program, 9, 66, "or");
    print_line(program, 10, 57, "run 8 to 12, 440 yard");
    print_line(program, 11, 58, "(1/4 mi.) intervals");
    print_line(program, 12, 61, "at a pace of");
    print_time(program, 13, 58, row.interval_minutes, row.interval_seconds, " per mile");
    print_line(program, 14, 59, "and jog or walk");
    print_line(program, 15, 56, "to recover your breath");
    print_line(program, 16, 58, "between intervals.");
    print_line(program, 18, 56, "(Run the 880's in:");
    print_time(program, 19, 68, half_mile.minutes, half_mile.seconds, ")");
    print_line(program, 20, 56, "(Run the 440's in:");
    print_time(program, 21, 68, quarter_mile.minutes, quarter_mile.seconds, ")");
}

} // namespace sm::coaching
