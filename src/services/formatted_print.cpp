/*
 * Builds a line of text by walking a template and filling its fields with the items in order.
 * formatted_text keeps one position in the template, which literals_up_to_field advances while
 * copying literals, and append_number or append_text writes each field. When the items outnumber
 * the fields, the template starts over. The text is finished before the screen sees it, so an item
 * of the wrong kind prints nothing.
 */
#include "services/formatted_print.h"

#include "numbers/rounding.h"
#include "numbers/runtime_error.h"

#include <charconv>
#include <optional>

namespace sm::services {

namespace {

struct Field {
    enum class Kind { Numeric, Text };
    Kind kind = Kind::Numeric;
    std::size_t start = 0;
    std::size_t length = 0;
    // Numeric: places before and after the point. Text: the width.
    int places = 0;
    int decimals = 0;
};

// The field that starts at the position, if one does.
std::optional<Field> field_at(std::string_view format, std::size_t position) {
    // The position must lie inside the template. A numeric field starts only at a '#', so in ".##"
    // the point is a literal and the field has two places.
    if (format[position] == '#') {
        std::size_t end = position;
        while (end < format.size() && format[end] == '#')
            ++end;
        Field field{Field::Kind::Numeric, position, 0, static_cast<int>(end - position), 0};
        // The point belongs to the field only when a '#' follows it: "##.#" is one field of length
        // 4, while "##." is two places and a literal point.
        if (end + 1 < format.size() && format[end] == '.' && format[end + 1] == '#') {
            std::size_t fraction_end = end + 1;
            while (fraction_end < format.size() && format[fraction_end] == '#')
                ++fraction_end;
            field.decimals = static_cast<int>(fraction_end - end - 1);
            end = fraction_end;
        }
        field.length = end - position;
        return field;
    }
    if (format[position] == '\\') {
        std::size_t end = position + 1;
        while (end < format.size() && format[end] == ' ')
            ++end;
        // The width counts both backslashes, so three blanks between them make a field of 5. A
        // backslash without a partner after the blanks is a literal.
        if (end < format.size() && format[end] == '\\') {
            const std::size_t length = end - position + 1;
            return Field{Field::Kind::Text, position, length, static_cast<int>(length), 0};
        }
    }
    return std::nullopt;
}

bool has_a_field(std::string_view format) {
    for (std::size_t position = 0; position < format.size(); ++position)
        if (field_at(format, position))
            return true;
    return false;
}

// Appends the literal characters from the position up to the next field and
// returns that field; empty when the template ends first.
std::optional<Field> literals_up_to_field(std::string_view format, std::size_t& position,
                                          std::string& out) {
    for (; position < format.size(); ++position) {
        if (auto field = field_at(format, position))
            return field;
        out += format[position];
    }
    return std::nullopt;
}

void append_digits(std::string& out, std::uint64_t value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void append_number(std::string& out, const Field& field, double value) {
    // Rounding works on the decimal digits of the value, not on its binary fraction. The sign is
    // dealt with separately below.
    const numbers::DecimalDigits rounded =
        numbers::round_half_up_to_decimals(numbers::decimal_digits(value), field.decimals);
    // All digits of the rounded value, the last one standing for 10^-decimals.
    std::string digits;
    if (rounded.significand != 0) {
        append_digits(digits, rounded.significand);
        // Zeros bring the last digit down to the last decimal place: a significand of 5 with
        // exponent 0 and two decimals becomes "500", later split into "5" and "00".
        digits.append(static_cast<std::size_t>(rounded.exponent + field.decimals), '0');
    }
    const std::size_t decimals = static_cast<std::size_t>(field.decimals);
    // Leading zeros make up the fraction when there are too few digits: 0.05 with two decimals has
    // the digits "5", which become "05" and leave the integer part empty. A value of zero gives
    // "00" in the same way.
    if (digits.size() < decimals)
        digits.insert(0, decimals - digits.size(), '0');
    std::string integer_part = digits.substr(0, digits.size() - decimals);
    const std::string fraction = digits.substr(digits.size() - decimals);

    // Taken from the value before rounding, so a small negative number keeps its sign: -0.001 in
    // "##.#" prints as "-0.0".
    const bool negative = value < 0;
    const int needed = static_cast<int>(integer_part.size()) + (negative ? 1 : 0);
    std::string body;
    // The minus sign takes up a digit place. A number that does not fit is still printed whole
    // after a '%', so the output grows past the field: 123.4 in "##.#" gives "%123.4".
    if (needed > field.places) {
        body = '%';
    } else {
        // The zero before the point is written only if a place is left for it: in "#.#", 0.5
        // prints as "0.5" but -0.5 as "-.5".
        if (integer_part.empty() && needed < field.places)
            integer_part = "0";
        const int used = static_cast<int>(integer_part.size()) + (negative ? 1 : 0);
        body.assign(static_cast<std::size_t>(field.places - used), ' ');
    }
    if (negative)
        body += '-';
    body += integer_part;
    if (field.decimals > 0) {
        body += '.';
        body += fraction;
    }
    out += body;
}

// Cuts a long text at the field's width and fills a short one with blanks on the right, so what
// follows stays in its column.
void append_text(std::string& out, const Field& field, std::string_view text) {
    const std::size_t width = static_cast<std::size_t>(field.places);
    const std::string_view shown = text.substr(0, width);
    out += shown;
    out.append(width - shown.size(), ' ');
}

} // namespace

std::string formatted_text(std::string_view format_template, std::span<const FormatItem> items) {
    // Checked even when there are no items. It also guarantees that the second search in the loop
    // below finds a field, so the field can be used without another test.
    if (!has_a_field(format_template))
        throw numbers::RuntimeError(numbers::ErrorCode::IllegalFunctionCall);

    std::string out;
    std::size_t position = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        auto field = literals_up_to_field(format_template, position, out);
        if (!field) {
            // No field is left, so the template begins again, literals included: the items 1 and 2
            // through "#, " give "1, 2, ".
            position = 0;
            field = literals_up_to_field(format_template, position, out);
        }
        const FormatItem& item = items[index];
        if (item.is_number() != (field->kind == Field::Kind::Numeric))
            throw numbers::RuntimeError(numbers::ErrorCode::TypeMismatch);
        if (item.is_number())
            append_number(out, *field, item.number());
        else
            append_text(out, *field, item.text());
        // The literals after the field go out with its item.
        position = field->start + field->length;
        // The returned field is dropped on purpose: the position stops at that field, and the next
        // round finds it again without copying any literal twice.
        literals_up_to_field(format_template, position, out);
    }
    return out;
}

void formatted_print(Screen& screen, std::string_view format_template,
                     std::span<const FormatItem> items, PrintEnd end) {
    screen.print(formatted_text(format_template, items), end);
}

void formatted_print(Screen& screen, std::string_view format_template,
                     std::initializer_list<FormatItem> items, PrintEnd end) {
    formatted_print(screen, format_template, std::span(items.begin(), items.size()), end);
}

} // namespace sm::services
