#pragma once

#include "services/program.h"

namespace sm::reports {

// The race results table: every race of the loaded year in the order of the year
// table, two columns of 17 a page, then the average racing rate. Ends with the
// wait for a key or a click.
void race_table(Program& program);

} // namespace sm::reports
