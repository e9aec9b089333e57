// The menu's C choice: a weekly plan of workouts from a recent 5 km or 10 km time.
#pragma once

#include "services/program.h"

namespace sm::coaching {

// Asks for the race time and its distance, shows the advice for its row of the
// pace table and returns after a key or a click.
void coaching_advice(Program& program);

} // namespace sm::coaching
