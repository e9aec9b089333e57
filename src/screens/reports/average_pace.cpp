/*
 * Works out an average pace and prints it on the rate line of the tables. A pace sum of 16.5 over
 * 2 runs gives 8.25 minutes, shown as 8:15. The sum is divided by the count, so callers need at
 * least one run.
 */
#include "screens/reports/average_pace.h"

#include "platform/colours.h"
#include "screens/reports/mean_pace.h"
#include "services/formatted_print.h"

namespace sm::reports {

MinutesAndSeconds average_pace(float pace_sum, std::int16_t run_count) {
    return numbers::split_minutes(mean_pace(pace_sum, run_count));
}

void print_average_rate(Program& program, std::string_view label, MinutesAndSeconds average) {
    auto& screen = program.screen;
    // With the colour flag at 0 the colours are left untouched, both here and after printing.
    if (program.colour_flag != 0)
        screen.set_colours(platform::colour::red, platform::colour::blue);
    screen.locate(22, 27);
    screen.print(label, services::PrintEnd::LineEnd);
    screen.locate(22, 49);
    services::formatted_print(screen, "##:##", {average.minutes, average.seconds},
                              services::PrintEnd::LineEnd);
    if (program.colour_flag != 0)
        screen.set_colours(platform::colour::light_grey, platform::colour::blue);
}

} // namespace sm::reports
