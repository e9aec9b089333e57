/*
 * Turns the typed year into a file name and remembers the typed text for display. The answer "87"
 * gives the year text "87" and the name "87.DAT"; storing the name in the year table is left to
 * the caller.
 */
#include "screens/log/year_prompt.h"

#include "services/line_input.h"
#include "year_data/year_file_line.h"

namespace sm::log {

std::string year_prompt(Program& program, YearUse use) {
    program.screen.clear();
    program.screen.locate(8, 1);
    return year_prompt_here(program, use);
}

std::string year_prompt_here(Program& program, YearUse use) {
    while (true) {
        std::string answer;
        while (answer.empty())
            answer =
                services::line_input_text(program.screen, program.keyboard,
                                          "Enter the last two digits of the year of new data (YR) ",
                                          services::PromptForm::Plain);
        const std::string name = answer + ".DAT";
        // Reading accepts any non-empty answer; writing also needs the name's year characters to
        // survive being read back.
        if (use == YearUse::Reading ||
            year_data::year_characters_read_back(year_data::year_characters(name))) {
            // Set once the answer is accepted, so a refused one does not replace the year text.
            program.year_table.year_text = answer;
            return name;
        }
        program.screen.print("YEAR CANNOT BE STORED IN FILE, REDO", services::PrintEnd::LineEnd);
    }
}

} // namespace sm::log
