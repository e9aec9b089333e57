// Formatted print: items laid out through a template of digit places, points,
// text fields and literal characters ("##/##/##    ##.#   ###:##    ##:##").
#pragma once

#include "services/screen.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace sm::services {

// One item: a number, or a text that must outlive the formatted print.
class FormatItem {
  public:
    FormatItem(std::int16_t value) : m_item(static_cast<double>(value)) {}
    FormatItem(int value) : m_item(static_cast<double>(value)) {}
    FormatItem(float value) : m_item(static_cast<double>(value)) {}
    FormatItem(double value) : m_item(value) {}
    FormatItem(std::string_view text) : m_item(text) {}
    FormatItem(const char* text) : m_item(std::string_view(text)) {}
    FormatItem(const std::string& text) : m_item(std::string_view(text)) {}

    bool is_number() const { return std::holds_alternative<double>(m_item); }
    double number() const { return std::get<double>(m_item); }
    std::string_view text() const { return std::get<std::string_view>(m_item); }

  private:
    std::variant<double, std::string_view> m_item;
};

// The characters the items make through the template. A template with no field
// raises Illegal function call; an item of the wrong kind for its field raises
// Type mismatch.
std::string formatted_text(std::string_view format_template, std::span<const FormatItem> items);

// Prints the formatted text as one item, under the printing position rules.
void formatted_print(Screen& screen, std::string_view format_template,
                     std::span<const FormatItem> items, PrintEnd end);
void formatted_print(Screen& screen, std::string_view format_template,
                     std::initializer_list<FormatItem> items, PrintEnd end);

} // namespace sm::services
