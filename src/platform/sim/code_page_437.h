// Code page 437, the PC's character set, against Unicode: how script texts written
// in UTF-8 become character codes, and how the text grid is written out as UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sm::platform::sim {

// The character that the PC shows for each code, control codes included (1 is a
// smiling face, 13 a quaver); code 0 is written as the symbol for null.
char32_t unicode_of_code(std::uint8_t code);
std::optional<std::uint8_t> code_of_unicode(char32_t character);

void append_utf8(std::string& text, char32_t character);

// Decodes one UTF-8 character at the front of the text and removes it; nothing
// for a malformed sequence (overlong forms and surrogates included).
std::optional<char32_t> take_utf8(std::string_view& text);

} // namespace sm::platform::sim
