/*
 * Shows the menu, waits for a letter or a click, runs the chosen screen and starts again. One
 * table, choices_on_screen, supplies the text, letters, row, screen and error location of each
 * choice. The drawing walks it from top to bottom, while polling_order, built from it at compile
 * time, holds the same entries in the order they are tested. The index that comes back from the
 * selection therefore belongs to polling_order and not to the table on the screen.
 */
#include "app/main_menu.h"

#include "app/error_traps.h"
#include "platform/colours.h"
#include "screens/coaching/coaching_advice.h"
#include "screens/log/run_entry.h"
#include "screens/log/year_selection.h"
#include "screens/reports/month_graph.h"
#include "screens/reports/month_table.h"
#include "screens/reports/race_table.h"
#include "screens/reports/year_graph.h"
#include "services/highlight_bar.h"
#include "services/pointer.h"

#include <array>
#include <string_view>

namespace sm::app {

namespace {

using services::PrintEnd;

constexpr std::int16_t bar_x_px = 60;
constexpr std::int16_t first_bar_row_px = 80;

struct Choice {
    std::string_view line;
    // The letter in upper case, then in lower case.
    std::string_view letters;
    // A text row counted from 1. band_starts must hold the matching pixel row, or a click would
    // miss the line.
    int row;
    void (*screen)(Program&);
    // Passed on with the screen to run_under_general_handler, so an error is reported under the
    // number of the screen that raised it.
    std::int16_t location;
};

void end_choice(Program& program) {
    end_of_program(program);
}

constexpr std::array<Choice, 8> choices_on_screen = {{
    {"To add data to the file,                      type `A'", "Aa", 11, log::run_entry, 100},
    {"For a graph of a specific month's training,   type `G'", "Gg", 12, reports::month_graph, 300},
    {"For a table of a specific month's training,   type `T'", "Tt", 13, reports::month_table, 400},
    {"For a year's graph of monthly averages,       type `M'", "Mm", 14, reports::year_graph, 500},
    {"For a table of race results,                  type `R'", "Rr", 15, reports::race_table, 600},
    {"To access a different year of data,           type `Y'", "Yy", 16, log::year_selection, 200},
    {"For coaching advice,                          type `C'", "Cc", 17, coaching::coaching_advice,
     700},
    {"To end,                                       type `E'", "Ee", 18, end_choice, 800},
}};

constexpr std::array<std::int16_t, 8> band_starts = {80, 88, 96, 104, 112, 120, 128, 136};
// The last band starts at 136 and is 8 pixels high, which gives the end at 144.
constexpr services::Bands menu_bands{band_starts, 144, services::BandKind::Bounded};

// Text rows are 8 pixels high and start at 1: row 11 gives (11 - 1) * 8 = 80 and row 18 gives 136,
// the first and last of band_starts.
constexpr std::int16_t bar_row_px(const Choice& choice) {
    return static_cast<std::int16_t>((choice.row - 1) * 8);
}

void draw_menu(Program& program) {
    auto& screen = program.screen;
    screen.clear();
    if (program.colour_flag == -1)
        screen.set_colours(platform::colour::light_grey, platform::colour::blue);
    screen.locate(8, 23);
    // start_up sets the counter to 0, so the first menu shows the name and version instead of a
    // year.
    if (program.year_table.record_counter == 0)
        screen.print("STRIDEMETRICA Version 4.2", PrintEnd::LineEnd);
    else
        screen.print("Ready to access data from 19" + program.year_table.year_file_name,
                     PrintEnd::LineEnd);
    for (const Choice& choice : choices_on_screen) {
        screen.locate(choice.row, 13);
        screen.print(choice.line, PrintEnd::LineEnd);
    }
    screen.line(40, 47, 580, 47);
    screen.line(580, 47, 580, 150);
    screen.line(580, 150, 40, 150);
    screen.line(40, 150, 40, 47);
    screen.line(40, 70, 580, 70);

    if (program.pointer_usable()) {
        program.bar_position = first_bar_row_px;
        program.previous_bar_position = first_bar_row_px;
        // The bar is made by drawing a solid box, 8 pixels high, just under the rule at 70 and
        // capturing it. Putting the image back with XOR on the same spot wipes the box out, and
        // the next XOR shows the bar on the first choice.
        screen.filled_box(60, 71, 560, 78,
                          program.colour_flag == -1 ? platform::colour::yellow
                                                    : screen.display().foreground());
        screen.capture(60, 71, 560, 78, program.bar_image);
        screen.xor_put(bar_x_px, 71, program.bar_image);
        screen.xor_put(bar_x_px, first_bar_row_px, program.bar_image);
        services::set_pointer_position(program, 62, first_bar_row_px);
    }
}

// The choices as the polling loop tests them: in the order A, C, E, Y, G, T, M, R,
// each by its letter in either case or by a click with the bar on its line.
struct PollingOrder {
    std::array<const Choice*, 8> choices{};
    std::array<services::BarChoice, 8> bar_choices{};
};

constexpr std::string_view polling_letters = "ACEYGTMR";

constexpr PollingOrder polling_order = [] {
    PollingOrder order;
    for (std::size_t k = 0; k < polling_letters.size(); ++k)
        for (const Choice& choice : choices_on_screen)
            if (choice.letters[0] == polling_letters[k]) {
                // Entries are found by their capital letter, so the rows may be reordered without
                // touching this loop. For k = 2 the letter E finds row 18 and the bar row 136.
                order.choices[k] = &choice;
                order.bar_choices[k] = {bar_row_px(choice), choice.letters};
            }
    return order;
}();

constexpr services::BarSelection menu_selection{
    bar_x_px, band_starts, menu_bands, polling_order.bar_choices, true, nullptr};

} // namespace

void main_menu(Program& program) {
    while (true) {
        draw_menu(program);
        // Index 2 means E here, though the third line on the screen is T.
        const Choice* taken =
            polling_order.choices[services::select_by_bar(program, menu_selection)];
        run_under_general_handler(program, taken->location, taken->screen);
    }
}

} // namespace sm::app
