#pragma once

#include "services/program.h"

namespace sm::reports {

// Loads the year when none is, then asks for the month (by the month picker when
// a pointer is present, else at the month prompt) on a cleared screen until it is
// 1 to 12. Leaves it in the selected month and the screen cleared.
void choose_month(Program& program);

} // namespace sm::reports
