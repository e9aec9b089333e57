#pragma once

#include "program.h"

namespace sm::reports {

// "TYPE ANY KEY TO CONTINUE" at row 25, column 50, then the wait for a key or a click.
void closing_wait(Program& program);

} // namespace sm::reports
