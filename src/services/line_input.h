// Line input: a prompt, one typed line with echo, and its conversion into one
// item. A refused answer is asked again on the screen and never becomes a
// run-time error.
#pragma once

#include "services/keyboard.h"
#include "services/screen.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace sm::services {

// The plain form prints the prompt alone; the question form adds "? ".
enum class PromptForm { Plain, Question };

// Why an answer was refused: it is not one item of the wanted kind, or its number
// does not fit the item.
enum class Refusal { RedoFromStart, Overflow };

template <typename Value> using Conversion = std::variant<Value, Refusal>;

// The answer conversions. Blanks, tabs and line feeds at the start are skipped,
// and after the item only blanks may remain.
// A text is either quoted (up to the next double quote) or runs to the first
// comma, which makes a second item, with trailing blanks removed.
Conversion<std::string> convert_text_answer(std::string_view answer);
// A number, rounded to single precision; an empty answer gives 0.
Conversion<float> convert_single_answer(std::string_view answer);
// A number, rounded to the nearest integer with ties to even; an empty answer gives 0.
Conversion<std::int16_t> convert_integer_answer(std::string_view answer);

// The prompt at the cursor, then the typed line: typed keys are echoed at the
// cursor; Backspace removes the last character (never the prompt) and Enter ends
// the line with a line end. Other control keys and extended keys are ignored; a
// line holds at most 255 characters.
std::string line_input_text(Screen& screen, Keyboard& keyboard, std::string_view prompt,
                            PromptForm form);
float line_input_single(Screen& screen, Keyboard& keyboard, std::string_view prompt,
                        PromptForm form);
std::int16_t line_input_integer(Screen& screen, Keyboard& keyboard, std::string_view prompt,
                                PromptForm form);

} // namespace sm::services
