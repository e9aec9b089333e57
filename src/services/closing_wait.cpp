/*
 * Puts the prompt on the screen, then hands over to wait_for_key_or_click and returns when that
 * returns.
 */
#include "services/closing_wait.h"

#include "services/pointer.h"

namespace sm::services {

void type_any_key_to_continue(Program& program, int row, int column) {
    program.screen.locate(row, column);
    program.screen.print("TYPE ANY KEY TO CONTINUE", services::PrintEnd::Stay);
    wait_for_key_or_click(program);
}

} // namespace sm::services
