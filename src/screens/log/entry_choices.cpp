/*
 * Shows a finished run for checking and turns the user's answers into enum values. Both choices
 * work alike: the lines are printed from text row 15, a highlight bar is put on the first of them,
 * and the index of the chosen line is cast to the enum. Text rows, pixel slots, letters and
 * enumerators must therefore stay in the same order. The run is read from the program's entry
 * values, which are not changed here.
 */
#include "screens/log/entry_choices.h"

#include "numbers/number_text.h"
#include "services/formatted_print.h"
#include "services/highlight_bar.h"
#include "services/number_print.h"

#include <array>
#include <string_view>

namespace sm::log {

namespace {

using services::PrintEnd;

constexpr std::int16_t bar_x_px = 60;

// Top pixel rows of text rows 15 to 17, at 8 pixels a row: (15 - 1) * 8 = 112. The value 136 in
// the selection below is the row just under the last line. Moving the printed lines means moving
// these too.
constexpr std::array<std::int16_t, 3> review_slots_px = {112, 120, 128};
constexpr std::array<services::BarChoice, 3> review_lines = {
    {{112, "Cc"}, {120, "Ii"}, {128, "Rr"}}};
constexpr services::BarSelection review_selection{
    bar_x_px, review_slots_px, {review_slots_px, 136, services::BandKind::Clamped}, review_lines};

// Text rows 15 and 16, where next_choice prints its two lines.
constexpr std::array<std::int16_t, 2> next_slots_px = {112, 120};
constexpr std::array<services::BarChoice, 2> next_lines = {{{112, "Aa"}, {120, "Rr"}}};
constexpr services::BarSelection next_selection{
    bar_x_px, next_slots_px, {next_slots_px, 128, services::BandKind::Clamped}, next_lines};

// Without hiding or showing the pointer; the letters are not turned to upper case.
std::size_t select_line(Program& program, const services::BarSelection& selection) {
    // The bar has to stand on the first slot before the selection starts, since a previous choice
    // may have left it elsewhere.
    services::put_bar_at_first_slot(program, selection);
    return services::select_by_bar(program, selection);
}

// Matches the exact capital letter; enter_one_run has already turned a lone "t" or "r" into one.
// Other text, an empty answer included, gets the redo message in place of a run type.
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
    // Stay keeps the cursor behind the second slash, so the year text printed next completes the
    // date.
    services::formatted_print(screen, "##/##/", {entry.month, entry.day}, PrintEnd::Stay);
    screen.print(program.year_table.year_text, PrintEnd::LineEnd);
    screen.locate(6, 23);
    screen.print("MILES RUN:", PrintEnd::Stay);
    services::print_number(screen, entry.miles, PrintEnd::LineEnd);
    screen.locate(7, 28);
    screen.print("TIME:", PrintEnd::LineEnd);
    screen.locate(7, 34);
    services::formatted_print(screen, "###:##", {entry.minutes, entry.seconds}, PrintEnd::LineEnd);
    screen.locate(15, 1);
    screen.print("           IF CORRECT,                                     TYPE `C'",
                 PrintEnd::LineEnd);
    screen.print("           IF INCORRECT,                                   TYPE `I'",
                 PrintEnd::LineEnd);
    screen.print("           TO CANCEL ENTRY AND RETURN TO MAIN MENU,        TYPE `R'",
                 PrintEnd::LineEnd);
}

ReviewChoice review_choice(Program& program) {
    // The index is the enumerator's value: 0 is Correct, 1 Incorrect, 2 Cancel.
    return static_cast<ReviewChoice>(select_line(program, review_selection));
}

NextChoice next_choice(Program& program) {
    auto& screen = program.screen;
    screen.clear();
    screen.locate(15, 1);
    screen.print("                     TO ADD ANOTHER ENTRY,        TYPE `A'", PrintEnd::LineEnd);
    screen.print("                     TO RETURN TO MAIN MENU,      TYPE `R'", PrintEnd::LineEnd);
    return static_cast<NextChoice>(select_line(program, next_selection));
}

} // namespace sm::log
