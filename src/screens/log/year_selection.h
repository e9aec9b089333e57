// The Y choice of the main menu: load another year.
#pragma once

#include "services/program.h"

namespace sm::log {

void year_selection(Program& program);

} // namespace sm::log
