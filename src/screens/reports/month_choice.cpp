/*
 * Makes sure a year is loaded and a valid month selected before a report is drawn. The month comes
 * from the picker or the typed prompt, and both leave it in the program's selected month, where
 * the loop checks it.
 */
#include "screens/reports/month_choice.h"

#include "screens/log/year_load.h"
#include "screens/reports/month_picker.h"
#include "services/line_input.h"

namespace sm::reports {

void choose_month(Program& program) {
    auto& screen = program.screen;
    do {
        // Inside the loop, so if the count is still 0 after a month out of range, the year is
        // asked for again.
        if (program.year_table.record_counter == 0)
            log::year_load(program);
        screen.clear();
        if (program.pointer_usable()) {
            month_picker(program);
        } else {
            screen.locate(8, 1);
            program.selected_month = services::line_input_integer(
                screen, program.keyboard, "ENTER THE MONTH TO BE GRAPHED (MO) ",
                services::PromptForm::Plain);
            screen.clear();
        }
    } while (program.selected_month < 1 || program.selected_month > 12);
}

} // namespace sm::reports
