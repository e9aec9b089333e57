/*
 * Asks for the year, stores the answer in the program's year table and returns the file name made
 * from it.
 */
#include "log/year_prompt.h"

#include "services/line_input.h"

namespace sm::log {

std::string year_prompt(Program& program) {
    program.screen.clear();
    program.screen.locate(8, 1);
    return year_prompt_here(program);
}

std::string year_prompt_here(Program& program) {
    std::string answer;
    while (answer.empty())
        answer = services::line_input_text(
            program.screen, program.keyboard,
            "Enter the last two digits of the year of new data (YR) ", services::PromptForm::Plain);
    // Kept without the ending: "97" is stored, "97.DAT" returned.
    program.year_table.year_text = answer;
    return answer + ".DAT";
}

} // namespace sm::log
