#pragma once

#include "services/program.h"

namespace sm::reports {

// The month training table: the chosen month's runs in the order of the year
// table, two columns of 15 a page, then the month's total miles and average rate.
// Ends with the wait for a key or a click.
void month_table(Program& program);

} // namespace sm::reports
