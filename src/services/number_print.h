// Printing a number the way the program shows every number: its number text
// followed by one blank, as one item.
#pragma once

#include "services/screen.h"

#include <cstdint>

namespace sm::services {

void print_number(Screen& screen, std::int16_t value, PrintEnd end);
void print_number(Screen& screen, float value, PrintEnd end);

} // namespace sm::services
