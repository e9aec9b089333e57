#pragma once

#include "services/program.h"

namespace sm::services {

// Prints "TYPE ANY KEY TO CONTINUE" at the row and column, with no line end, then
// waits for a key or a click.
void type_any_key_to_continue(Program& program, int row, int column);

// The wait that ends the report and coaching screens: the prompt at row 25, column 50.
inline void closing_wait(Program& program) {
    type_any_key_to_continue(program, 25, 50);
}

} // namespace sm::services
