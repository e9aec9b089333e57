/*
 * Asks for one item on the screen and repeats the question until the answer converts. line_input
 * prints the prompt, read_typed_line collects and echoes the keys up to Enter, and a conversion
 * function returns either the value or the reason for refusing it. The public functions differ
 * only in the conversion they pass. The conversions touch neither screen nor keyboard, so they can
 * be used on any text.
 */
#include "services/line_input.h"

#include "numbers/numeric_value.h"
#include "numbers/rounding.h"

#include <optional>

namespace sm::services {

namespace {

constexpr char enter_key = 13;
constexpr char backspace_key = 8;
constexpr std::size_t max_line_length = 255;

bool only_blanks(std::string_view rest) {
    return rest.find_first_not_of(' ') == std::string_view::npos;
}

// The number of a numeric answer; nothing when the answer is not one number.
std::optional<numbers::NumberScan> number_of(std::string_view answer) {
    const numbers::NumberScan number = numbers::scan_number(answer);
    if (!number.found) {
        // No number was found, yet the scan reached the end, so there is nothing to object to and
        // a default NumberScan stands for the answer. If other characters remain, the answer is
        // refused.
        if (number.end == answer.size())
            return numbers::NumberScan{};
        return std::nullopt;
    }
    if (!only_blanks(answer.substr(number.end)))
        return std::nullopt;
    return number;
}

// Steps back one cell, overwrites it with a blank and steps back again, because writing the blank
// moves the cursor on.
void erase_last_echo(Screen& screen) {
    int row = screen.cursor_row();
    int column = screen.cursor_column() - 1;
    // An echo that wrapped continues at column 1 of the row below, even after the
    // text window scrolled, so the character before column 1 is at column 80 above.
    if (column == 0) {
        // There is no row above to go back to, so the screen stays as it is; the caller has
        // already removed the character from the line.
        if (row == 1)
            return;
        --row;
        column = platform::VirtualDisplay::columns;
    }
    screen.locate(row, column);
    screen.put_characters(" ");
    screen.locate(row, column);
}

std::string read_typed_line(Screen& screen, Keyboard& keyboard) {
    std::string line;
    while (true) {
        // read_one returns exactly one character, so front is valid here.
        const char key = keyboard.read_one().front();
        if (key == enter_key)
            break;
        if (key == 0) {
            // Without this read the scan code would be taken as a typed key in the next round:
            // code 72, for example, would enter an 'H'.
            keyboard.read_one(); // the scan code of an extended key
            continue;
        }
        if (key == backspace_key) {
            // Backspace on an empty line does nothing, which is what protects the prompt.
            if (!line.empty()) {
                line.pop_back();
                erase_last_echo(screen);
            }
            continue;
        }
        // Codes from 128 up can be negative as plain char and would then fail the test for control
        // codes below 32.
        const auto code = static_cast<unsigned char>(key);
        // Once the line is full, further characters are dropped without echo; Enter and Backspace
        // still work because they are handled above.
        if (code < 32 || code == 127 || line.size() >= max_line_length)
            continue;
        line += key;
        screen.put_characters(std::string_view(&key, 1));
    }
    screen.line_end();
    return line;
}

// The conversion's type fixes Value. The loop is left only with an accepted value, so callers have
// no failure to handle.
template <typename Value>
Value line_input(Screen& screen, Keyboard& keyboard, std::string_view prompt, PromptForm form,
                 Conversion<Value> (*convert)(std::string_view)) {
    while (true) {
        screen.put_characters(prompt);
        if (form == PromptForm::Question)
            screen.put_characters("? ");
        const Conversion<Value> result = convert(read_typed_line(screen, keyboard));
        if (const Value* value = std::get_if<Value>(&result))
            return *value;
        // An overflow gets its own message first and then the same request to start again as any
        // other refusal.
        if (std::get<Refusal>(result) == Refusal::Overflow) {
            screen.line_end();
            screen.put_characters("Overflow");
        }
        screen.line_end();
        screen.put_characters("Redo from start");
        screen.line_end();
    }
}

} // namespace

Conversion<std::string> convert_text_answer(std::string_view answer) {
    std::string_view rest = answer.substr(numbers::skip_leading_blanks(answer));
    if (!rest.empty() && rest.front() == '"') {
        const std::size_t closing = rest.find('"', 1);
        // Without a closing quote the text runs to the end of the line, trailing blanks included.
        if (closing == std::string_view::npos)
            return std::string(rest.substr(1));
        // Commas inside the quotes are kept, so "a, b" in quotes is one text, but anything except
        // blanks after the closing quote refuses the answer.
        if (!only_blanks(rest.substr(closing + 1)))
            return Refusal::RedoFromStart;
        return std::string(rest.substr(1, closing - 1));
    }
    if (rest.find(',') != std::string_view::npos)
        return Refusal::RedoFromStart;
    const std::size_t last = rest.find_last_not_of(' ');
    // When nothing is left after the leading blanks, there is no last character to find and the
    // answer is an empty text.
    return std::string(rest.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

Conversion<float> convert_single_answer(std::string_view answer) {
    const auto number = number_of(answer);
    if (!number)
        return Refusal::RedoFromStart;
    if (const auto value = numbers::single_value(*number))
        return *value;
    return Refusal::Overflow;
}

Conversion<std::int16_t> convert_integer_answer(std::string_view answer) {
    const auto number = number_of(answer);
    if (!number)
        return Refusal::RedoFromStart;
    // Either step can fail, the conversion to double or the fit into 16 bits, and both end as
    // Overflow: 40000 is refused that way, while 2.5 is accepted as 2.
    if (const auto value = numbers::double_value(*number)) {
        if (const auto integer = numbers::nearest_integer(*value))
            return *integer;
    }
    return Refusal::Overflow;
}

std::string line_input_text(Screen& screen, Keyboard& keyboard, std::string_view prompt,
                            PromptForm form) {
    return line_input(screen, keyboard, prompt, form, convert_text_answer);
}

float line_input_single(Screen& screen, Keyboard& keyboard, std::string_view prompt,
                        PromptForm form) {
    return line_input(screen, keyboard, prompt, form, convert_single_answer);
}

std::int16_t line_input_integer(Screen& screen, Keyboard& keyboard, std::string_view prompt,
                                PromptForm form) {
    return line_input(screen, keyboard, prompt, form, convert_integer_answer);
}

} // namespace sm::services
