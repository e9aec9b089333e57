/*
 * Fills the program's entry values from six questions asked in a fixed order. Two answers are
 * checked in loops of their own, so a refused one is asked again without losing those before it.
 * Nothing is written to a file here; the caller shows the values for review first.
 */
#include "screens/log/run_questions.h"

#include "services/line_input.h"

namespace sm::log {

using services::PrintEnd;
using services::PromptForm;

void enter_one_run(Program& program, QuestionsStart start) {
    auto& screen = program.screen;
    auto& keyboard = program.keyboard;
    auto& entry = program.entry_values;
    // AtCursor leaves the screen alone, so the first question appears under the year prompt's
    // answer.
    if (start == QuestionsStart::ClearedScreen) {
        screen.clear();
        screen.locate(8, 1);
    }
    while (true) {
        entry.run_type = services::line_input_text(
            screen, keyboard, "ENTER `T' FOR TRAINING RUN, `R' FOR RACE ", PromptForm::Plain);
        if (entry.run_type.find(',') == std::string::npos)
            break;
        screen.print("RUN TYPE MAY NOT HOLD A COMMA, REDO", PrintEnd::LineEnd);
    }
    // Changes a lone letter; longer or other text is kept as typed and shows up in the review as
    // an unknown run code.
    if (entry.run_type == "t")
        entry.run_type = "T";
    else if (entry.run_type == "r")
        entry.run_type = "R";
    entry.month =
        services::line_input_single(screen, keyboard, "ENTER MONTH (MO) ", PromptForm::Plain);
    entry.day =
        services::line_input_integer(screen, keyboard, "ENTER DAY (DA) ", PromptForm::Plain);
    while (true) {
        entry.miles =
            services::line_input_single(screen, keyboard, "MILES RUN ", PromptForm::Question);
        // A distance of 0.1 passes, while 0 and negative values are asked again.
        if (entry.miles > 0)
            break;
        screen.print("DISTANCE MUST BE MORE THAN 0, REDO", PrintEnd::LineEnd);
    }
    entry.minutes =
        services::line_input_single(screen, keyboard, "TIME IN MINUTES ", PromptForm::Question);
    entry.seconds = services::line_input_single(screen, keyboard, "SECONDS ", PromptForm::Question);
}

} // namespace sm::log
