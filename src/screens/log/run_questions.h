// The six questions of one run.
#pragma once

#include "services/program.h"

namespace sm::log {

// Asks for the run type, month, day, miles, minutes and seconds into the entry
// values, from row 8 of a cleared screen or, when clear_screen is false, at the
// cursor. "t" and "r" are kept as "T" and "R". A run type with a comma in it and a
// distance of 0 or below are refused and asked again: either would put the year
// file's fields out of step or make the year impossible to load.
void enter_one_run(Program& program, bool clear_screen);

} // namespace sm::log
