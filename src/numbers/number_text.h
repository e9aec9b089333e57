// The number text: how the program shows numbers, writes them to year files and
// reads them back.
#pragma once

#include <cstdint>
#include <string>

namespace sm::numbers {

// A sign place ("-" or a blank), then the magnitude to 7 significant digits
// (rounded half up from its 16-digit decimal form), without trailing zeros or a
// zero before the point, in the exponent form (1E+07) when it is too large or
// too small for 7 places. Both overloads go through one digit algorithm.
std::string number_text(std::int16_t value);
std::string number_text(float value);

} // namespace sm::numbers
