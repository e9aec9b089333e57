#pragma once

#include "services/program.h"

namespace sm::reports {

// The year graph of monthly averages: for each month a bar of its average pace on
// the left scale and a bar of its miles on the right scale, the year's total
// miles and the year. Ends with the wait for a key or a click.
void year_graph(Program& program);

} // namespace sm::reports
