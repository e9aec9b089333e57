// Prints how the program reads and shows a table of numbers, one line each. The
// web test runs it built natively and built with emscripten (under node) and
// compares the two outputs: the web build's floating-point conversions stand in
// for ones its C++ library lacks, and must give the same digits.
#include "numbers/number_text.h"
#include "numbers/numeric_value.h"
#include "numbers/rounding.h"
#include "numbers/runtime_error.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

void show(const std::string& text) {
    const float value = sm::numbers::numeric_value(text);
    const auto scan = sm::numbers::scan_number(text);
    const auto as_double = sm::numbers::double_value(scan);
    std::string shown = "overflow";
    try {
        shown = sm::numbers::number_text(value);
    } catch (const sm::numbers::RuntimeError&) {
    }
    std::printf("[%s] %a %s %a\n", text.c_str(), static_cast<double>(value), shown.c_str(),
                as_double ? *as_double : -1.0);
}

} // namespace

int main() {
    const char* texts[] = {"0",      "5.2",      "0.1",       "-0.5",      ".5e-3",  "1d2",
                           "  42",   "7.999999", "8.0000005", "123456789", "3.4e38", "3.5e38",
                           "1e39",   "1e-38",    "1e-45",     "1e-46",     "1e308",  "1e309",
                           "2.5E+3", "+7",       "12abc",     "",          "e5",     "9.99999999"};
    for (const char* text : texts)
        show(text);
    // Paces, distances and times as the reports show them.
    for (int i = 1; i <= 3000; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", i * 0.0371 + std::sqrt(static_cast<double>(i)));
        show(text);
        show(std::to_string(static_cast<float>(i) / 7.0f));
    }
    return 0;
}
