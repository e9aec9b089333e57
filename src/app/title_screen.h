#pragma once

#include "services/program.h"

namespace sm::app {

// The product name in block letters on rows 2-7 and 10-15 of the text display.
void draw_banner(Program& program);

} // namespace sm::app
