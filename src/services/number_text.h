// The number text: how the program shows numbers, writes them to year files and
// reads them back.
#pragma once

#include "services/screen.h"

#include <cstdint>
#include <string>

namespace sm::services {

// A sign place ("-" or a blank), then the digits.
std::string number_text(std::int16_t value);

// The number text followed by one blank, printed as one item.
void print_number(Screen& screen, std::int16_t value, PrintEnd end);

} // namespace sm::services
