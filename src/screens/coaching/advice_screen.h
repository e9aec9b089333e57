// The coaching advice: a week of easy runs, one even-paced run and one interval
// workout, with the paces of one row of the pace table.
#pragma once

#include "services/program.h"
#include "year_data/pace_table.h"

namespace sm::coaching {

// Clears the screen and draws the three columns, the outer two in green double
// frames (in the two-colour mode, in the foreground colour).
void draw_advice(Program& program, const PaceRow& row);

} // namespace sm::coaching
