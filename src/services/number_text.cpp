/*
 * Builds a 16-bit number's text from a sign place and its digits, and prints it with a trailing
 * blank.
 */
#include "services/number_text.h"

namespace sm::services {

std::string number_text(std::int16_t value) {
    // The magnitude is held as int because 32768, from -32768, does not fit in 16 bits.
    const int magnitude = value < 0 ? -static_cast<int>(value) : value;
    return (value < 0 ? "-" : " ") + std::to_string(magnitude);
}

void print_number(Screen& screen, std::int16_t value, PrintEnd end) {
    screen.print(number_text(value) + " ", end);
}

} // namespace sm::services
