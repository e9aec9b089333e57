#pragma once

#include "program.h"

namespace sm::shell {

// Runs the whole program from its initial state to its end and returns the exit status.
int run_program(Program& program);

} // namespace sm::shell
