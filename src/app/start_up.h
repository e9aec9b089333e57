#pragma once

#include "services/program.h"

namespace sm::app {

// Runs the whole program from its initial state to its end and returns the exit status.
int run_program(Program& program);

} // namespace sm::app
