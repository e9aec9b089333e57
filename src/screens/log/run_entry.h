// The run entry: asks for the year, then for one run at a time, shows each for
// review and appends the confirmed ones to the year file.
#pragma once

#include "services/program.h"

namespace sm::log {

// The A choice of the main menu.
void run_entry(Program& program);

// Entered by the file-error handler right after it opened the file of a new
// year: goes straight to the run-type question, below the year prompt's answer.
void run_entry_for_new_year(Program& program);

} // namespace sm::log
