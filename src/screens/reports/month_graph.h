// The month training graph: one bar per run of a month, by pace and distance,
// with the month's average, its total miles and the pace scale.
#pragma once

#include "services/program.h"

namespace sm::reports {

// The menu's G choice: asks for a month, draws its graph (or the no-data screen)
// and waits for a key or a click.
void month_graph(Program& program);

} // namespace sm::reports
