// The coaching screen's question: was the race time for 5 km or for 10 km?
#pragma once

#include "services/program.h"

namespace sm::coaching {

enum class RaceDistance { FiveKm, TenKm };

// Shows the two lines and waits for A or B (either case) or a left click with the
// bar on a line. With a pointer the bar follows it in two clamped bands: above
// pixel row 120 the 5 km line, from 120 on the 10 km line.
RaceDistance choose_distance(Program& program);

} // namespace sm::coaching
