/*
 * Prints a number's text and its trailing blank in one call, so the fit check in Screen::print
 * measures them together.
 */
#include "services/number_print.h"

#include "numbers/number_text.h"

namespace sm::services {

void print_number(Screen& screen, std::int16_t value, PrintEnd end) {
    screen.print(numbers::number_text(value) + ' ', end);
}

void print_number(Screen& screen, float value, PrintEnd end) {
    screen.print(numbers::number_text(value) + ' ', end);
}

} // namespace sm::services
