#pragma once

#include "services/program.h"

namespace sm::app {

// The hub: draws the menu, polls for a letter or a click and runs the chosen
// screen, then draws itself again. It leaves only through the end of the program.
[[noreturn]] void main_menu(Program& program);

} // namespace sm::app
