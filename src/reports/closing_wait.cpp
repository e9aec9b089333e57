/*
 * Prints the prompt without ending its line, then blocks until a key or click.
 */
#include "reports/closing_wait.h"

#include "shell/pointer.h"

namespace sm::reports {

void closing_wait(Program& program) {
    program.screen.locate(25, 50);
    program.screen.print("TYPE ANY KEY TO CONTINUE", services::PrintEnd::Stay);
    shell::wait_for_key_or_click(program);
}

} // namespace sm::reports
