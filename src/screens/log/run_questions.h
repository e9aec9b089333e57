// The six questions of one run.
#pragma once

#include "services/program.h"

namespace sm::log {

// Where the questions of a run start: on a cleared screen, or below what the
// screen shows (the year prompt the file-error handler left).
enum class QuestionsStart { ClearedScreen, AtCursor };

// Asks for the run type, month, day, miles, minutes and seconds into the entry
// values, from row 8 of a cleared screen or at the cursor. "t" and "r" are kept as "T" and "R". A
// run type with a comma in it and a distance of 0 or below are refused and asked again: either
// would put the year file's fields out of step or make the year impossible to load.
void enter_one_run(Program& program, QuestionsStart start);

} // namespace sm::log
