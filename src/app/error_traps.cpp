/*
 * Ends the program, plainly or after an error report. Both ways finish by switching to text mode
 * and throwing ProgramEnd, which carries exit status 0 up through the callers.
 */
#include "app/error_traps.h"

#include "numbers/number_text.h"
#include "platform/program_end.h"
#include "services/number_print.h"
#include "services/pointer.h"

namespace sm::app {

using services::PrintEnd;

void end_of_program(Program& program) {
    program.screen.switch_mode(services::DisplayMode::Text);
    throw platform::ProgramEnd{0};
}

void print_error_report(services::Screen& screen, const numbers::RuntimeError& error) {
    screen.clear();
    screen.locate(5, 1);
    services::print_number(screen, error.code, PrintEnd::NextZone);
    services::print_number(screen, error.location, PrintEnd::LineEnd);
    screen.print("ERROR IN OPERATION, READ MANUAL", PrintEnd::LineEnd);
}

void general_error_handler(Program& program, const numbers::RuntimeError& error) {
    print_error_report(program.screen, error);
    // The wait stands before the switch to text mode, so that the user can read the report first.
    services::wait_for_key_or_click(program);
    end_of_program(program);
}

} // namespace sm::app
