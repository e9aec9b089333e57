/*
 * Draws the menu, polls until a choice is taken, runs that choice's screen and draws the menu
 * again. The bar position in Program joins pointer and menu: a read moves the bar, and a click
 * takes the choice on the bar's row, while a key takes its choice directly. The loop has no exit
 * of its own; ending the program is one of the choices and does not return.
 */
#include "shell/main_menu.h"

#include "coaching/coaching_advice.h"
#include "log/run_entry.h"
#include "log/year_selection.h"
#include "reports/month_graph.h"
#include "reports/month_table.h"
#include "reports/race_table.h"
#include "reports/year_graph.h"
#include "services/text_ops.h"
#include "shell/error_traps.h"
#include "shell/highlight_bar.h"
#include "shell/pointer.h"

#include <array>
#include <string_view>

namespace sm::shell {

namespace {

using services::PrintEnd;

constexpr std::int16_t bar_x_px = 60;
constexpr std::int16_t first_bar_row_px = 80;

// The row places both the text and the bar. The location is reported for an error that no step in
// the screen has stamped.
struct Choice {
    std::string_view line;
    char letter;
    int row;
    void (*screen)(Program&);
    std::int16_t location;
};

void end_choice(Program& program) {
    end_of_program(program);
}

// A change here must be matched in band_starts, the end of menu_bands and choice_order; a letter
// missing from choice_order cannot be taken.
constexpr std::array<Choice, 8> choices_on_screen = {{
    {"To add data to the file,                      type `A'", 'A', 11, log::run_entry, 100},
    {"For a graph of a specific month's training,   type `G'", 'G', 12, reports::month_graph, 300},
    {"For a table of a specific month's training,   type `T'", 'T', 13, reports::month_table, 400},
    {"For a year's graph of monthly averages,       type `M'", 'M', 14, reports::year_graph, 500},
    {"For a table of race results,                  type `R'", 'R', 15, reports::race_table, 600},
    {"To access a different year of data,           type `Y'", 'Y', 16, log::year_selection, 200},
    {"For coaching advice,                          type `C'", 'C', 17, coaching::coaching_advice,
     700},
    {"To end,                                       type `E'", 'E', 18, end_choice, 800},
}};

// The order in which a key or a click is tested.
constexpr std::string_view choice_order = "ACEYGTMR";

// The top pixel rows of text rows 11 to 18, in the order of choices_on_screen. Position 143 still
// selects the last slot; 144 is outside.
constexpr std::array<std::int16_t, 8> band_starts = {80, 88, 96, 104, 112, 120, 128, 136};
constexpr Bands menu_bands{band_starts, 144, BandKind::Bounded};

// Text rows count from 1 and are 8 pixels high, so row 11 gives 80, which equals first_bar_row_px.
std::int16_t bar_row_px(const Choice& choice) {
    return static_cast<std::int16_t>((choice.row - 1) * 8);
}

void draw_menu(Program& program) {
    auto& screen = program.screen;
    screen.clear();
    if (program.colour_flag == -1)
        screen.set_colours(7, 1);
    screen.locate(8, 23);
    // TableFill sets the counter to 1 before it stores a run, so a loaded year without runs also
    // gets the second line.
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
        // Both positions start equal because previous_bar_position must name the row where the bar
        // is showing.
        program.bar_position = first_bar_row_px;
        program.previous_bar_position = first_bar_row_px;
        screen.filled_box(60, 71, 560, 78,
                          program.colour_flag == -1 ? 14 : screen.display().foreground());
        screen.capture(60, 71, 560, 78, program.bar_image);
        // The box was drawn above the choices only to be captured. Putting the image onto itself
        // clears it, and the next put shows the bar on the first choice.
        screen.xor_put(bar_x_px, 71, program.bar_image);
        screen.xor_put(bar_x_px, first_bar_row_px, program.bar_image);
        set_pointer_position(program, 62, first_bar_row_px);
    }
}

const Choice& choice_for(char letter) {
    for (const Choice& choice : choices_on_screen)
        if (choice.letter == letter)
            return choice;
    // Not reached from poll_once, since each letter of choice_order is in the table.
    return choices_on_screen.back();
}

// One pass of the polling loop; returns the choice taken, if any.
const Choice* poll_once(Program& program) {
    program.key_text = program.keyboard.poll();
    if (program.pointer_usable()) {
        read_pointer(program);
        // Outside the bands no slot comes back and the bar stays, so a click there takes the
        // choice it last marked.
        if (const auto slot = slot_for_position(menu_bands, program.pointer_words.vertical))
            program.bar_position = band_starts[*slot];
        if (program.bar_position != program.previous_bar_position) {
            // Hidden while the pixels under it change, so that the pointer's own image does not
            // get mixed into the bar.
            hide_pointer(program);
            move_bar(program.screen, program.bar_image, {bar_x_px, program.previous_bar_position},
                     {bar_x_px, program.bar_position});
            // The pointer returns at a band start, so a read there selects the same slot and the
            // bar stays put.
            show_pointer_at_bar(program);
        }
    }
    const std::string key = services::upper_case(program.key_text);
    const bool left_button_alone = program.pointer_words.second == 1;
    for (const char letter : choice_order) {
        const Choice& choice = choice_for(letter);
        // When a key and a click name different choices in one pass, the earlier in choice_order
        // wins: G pressed with the bar on Y gives Y.
        const bool clicked = left_button_alone && program.bar_position == bar_row_px(choice);
        // An empty key has no characters and so matches no letter.
        if (key == std::string_view(&choice.letter, 1) || clicked)
            return &choice;
    }
    program.previous_bar_position = program.bar_position;
    return nullptr;
}

} // namespace

void main_menu(Program& program) {
    while (true) {
        draw_menu(program);
        const Choice* taken = nullptr;
        while (!taken)
            taken = poll_once(program);
        // A normal return and BackToMainMenu both lead to a fresh menu; a run-time error goes to
        // the general handler, which ends the program.
        run_under_general_handler(program, taken->location, taken->screen);
    }
}

} // namespace sm::shell
