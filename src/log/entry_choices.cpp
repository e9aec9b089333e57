/*
 * Prints a run entry for checking and waits for a choice, by letter key or by a highlight bar that
 * follows the pointer. Two menus share one waiting loop, which returns the index of the chosen
 * line; the callers cast it to their enum, so the order of each line table must be that of the
 * enumerators. show_review has to run before review_choice, which draws no menu text itself, while
 * next_choice clears the screen and prints its own. The bar's position and its previous position
 * live in the program object and are updated on each pass.
 */
#include "log/entry_choices.h"

#include "services/formatted_print.h"
#include "services/number_text.h"
#include "shell/highlight_bar.h"
#include "shell/pointer.h"

#include <array>
#include <span>
#include <string_view>

namespace sm::log {

namespace {

using services::PrintEnd;

constexpr std::int16_t bar_x_px = 60;

// slot_px is the bar's vertical position for the line, on 8-pixel text rows: screen row 15 begins
// at (15 - 1) * 8 = 112.
struct ChoiceLine {
    std::int16_t slot_px;
    char upper_letter;
    char lower_letter;
};

constexpr std::array<ChoiceLine, 3> review_lines = {
    {{112, 'C', 'c'}, {120, 'I', 'i'}, {128, 'R', 'r'}}};
constexpr std::array<std::int16_t, 3> review_band_starts = {112, 120, 128};
constexpr std::array<ChoiceLine, 2> next_lines = {{{112, 'A', 'a'}, {120, 'R', 'r'}}};
constexpr std::array<std::int16_t, 2> next_band_starts = {112, 120};

// The highlight-bar selection over clamped bands, without hiding or showing
// the pointer; returns the index of the line taken.
std::size_t select_line(Program& program, std::span<const ChoiceLine> lines,
                        std::span<const std::int16_t> band_starts) {
    // The last band also gets 8 pixels: the review bands end at 136, the next bands at 128.
    const shell::Bands bands{band_starts, static_cast<std::int16_t>(band_starts.back() + 8),
                             shell::BandKind::Clamped};
    // Asked once, before the loop. Without a pointer no bar is drawn and only the letters choose.
    const bool pointer = program.pointer_usable();
    if (pointer) {
        program.bar_position = lines.front().slot_px;
        // Both positions start on the first line, so a value left from an earlier menu cannot
        // cause a false move on the first pass.
        program.previous_bar_position = lines.front().slot_px;
        program.screen.xor_put(bar_x_px, program.bar_position, program.bar_image);
    }
    while (true) {
        program.key_text = program.keyboard.poll();
        if (pointer) {
            shell::read_pointer(program);
            // When no slot comes back, the bar stays where it is.
            if (const auto slot = shell::slot_for_position(bands, program.pointer_words.vertical))
                program.bar_position = lines[*slot].slot_px;
            if (program.bar_position != program.previous_bar_position)
                shell::move_bar(program.screen, program.bar_image,
                                {bar_x_px, program.previous_bar_position},
                                {bar_x_px, program.bar_position});
        }
        // Compares with exactly 1, so any other value of the word does not choose.
        const bool left_button_alone = pointer && program.pointer_words.second == 1;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const ChoiceLine& line = lines[index];
            // The key text must be that one letter in either case; an empty text matches no line.
            const bool typed = program.key_text == std::string_view(&line.upper_letter, 1) ||
                               program.key_text == std::string_view(&line.lower_letter, 1);
            // A letter takes its line wherever the bar stands. If a click and a letter for
            // different lines fall in the same pass, the upper line wins.
            if (typed || (left_button_alone && program.bar_position == line.slot_px))
                return index;
        }
        program.previous_bar_position = program.bar_position;
    }
}

// Matches the upper case letters only; any other code, an empty one included, shows the request to
// redo.
std::string_view run_type_words(std::string_view run_type) {
    if (run_type == "T")
        return "TRAINING RUN";
    if (run_type == "R")
        return "RACE";
    return "UNKNOWN RUN CODE, REDO";
}

} // namespace

void show_review(Program& program) {
    auto& screen = program.screen;
    const auto& entry = program.entry_values;
    screen.clear();
    screen.locate(4, 24);
    screen.print("RUN TYPE:", PrintEnd::LineEnd);
    screen.locate(4, 34);
    screen.print(run_type_words(entry.run_type), PrintEnd::LineEnd);
    screen.locate(5, 28);
    screen.print("DATE:", PrintEnd::LineEnd);
    screen.locate(5, 34);
    // The cursor stays after the second slash, so that the year text completes the date.
    services::formatted_print(screen, "##/##/", {entry.month, entry.day}, PrintEnd::Stay);
    screen.print(program.year_table.year_text, PrintEnd::LineEnd);
    screen.locate(6, 23);
    screen.print("MILES RUN:", PrintEnd::Stay);
    services::print_number(screen, entry.miles, PrintEnd::LineEnd);
    screen.locate(7, 28);
    screen.print("TIME:", PrintEnd::LineEnd);
    screen.locate(7, 34);
    services::formatted_print(screen, "###:##", {entry.minutes, entry.seconds}, PrintEnd::LineEnd);
    // The three choices must stand on rows 15 to 17 to lie under the bar slots 112, 120 and 128.
    screen.locate(15, 1);
    screen.print("           IF CORRECT,                                     TYPE `C'",
                 PrintEnd::LineEnd);
    screen.print("           IF INCORRECT,                                   TYPE `I'",
                 PrintEnd::LineEnd);
    screen.print("           TO CANCEL ENTRY AND RETURN TO MAIN MENU,        TYPE `R'",
                 PrintEnd::LineEnd);
}

ReviewChoice review_choice(Program& program) {
    return static_cast<ReviewChoice>(select_line(program, review_lines, review_band_starts));
}

NextChoice next_choice(Program& program) {
    auto& screen = program.screen;
    screen.clear();
    // Rows 15 and 16 match the slots 112 and 120 of next_lines.
    screen.locate(15, 1);
    screen.print("                     TO ADD ANOTHER ENTRY,        TYPE `A'", PrintEnd::LineEnd);
    screen.print("                     TO RETURN TO MAIN MENU,      TYPE `R'", PrintEnd::LineEnd);
    return static_cast<NextChoice>(select_line(program, next_lines, next_band_starts));
}

} // namespace sm::log
