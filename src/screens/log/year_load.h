// The year load: asks for the year and reads its file into the year table.
#pragma once

#include "services/program.h"

namespace sm::log {

// Asks for the year, reads the whole year file into the year table with the
// paces derived, and sets the record counter. File errors go through the
// file-error handler; when it creates a new year there, the first runs are
// entered into that file and the program goes back to the main menu (the
// screen that called the load is left).
void year_load(Program& program);

} // namespace sm::log
