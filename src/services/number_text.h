// The number text: how the program shows numbers, writes them to year files and
// reads them back.
#pragma once

#include "services/screen.h"

#include <cstdint>
#include <string>

namespace sm::services {

// A sign place ("-" or a blank), then the magnitude to 7 significant digits
// (rounded half up from its 16-digit decimal form), without trailing zeros or a
// zero before the point, in the exponent form (1E+07) when it is too large or
// too small for 7 places. Both overloads go through one digit algorithm.
std::string number_text(std::int16_t value);
std::string number_text(float value);

// The number text followed by one blank, printed as one item.
void print_number(Screen& screen, std::int16_t value, PrintEnd end);
void print_number(Screen& screen, float value, PrintEnd end);

} // namespace sm::services
