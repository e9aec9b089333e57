// Field values of activity lists, read strictly: a field that is not wholly a
// number is no number.
#include "importers/text_values.h"

#include <charconv>
#include <cmath>
#include <string>

namespace sm::importers {

// Takes off blanks and tabs only, so a line break stays. The result is a view into the caller's
// characters.
std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<double> parse_decimal(std::string_view text, DecimalSign sign) {
    text = trim_blanks(text);
    const std::size_t last_point = text.rfind('.');
    const std::size_t last_comma = text.rfind(',');
    // With both signs present the later one overrides the argument: "1.234,5" is 1234.5 even under
    // Point. With one sign the argument decides: "1,234" is 1234 under Point and 1.234 under
    // Comma.
    if (last_point != std::string_view::npos && last_comma != std::string_view::npos)
        sign = last_point > last_comma ? DecimalSign::Point : DecimalSign::Comma;
    const char decimal = sign == DecimalSign::Point ? '.' : ',';
    const char grouping = sign == DecimalSign::Point ? ',' : '.';
    std::string plain;
    for (char character : text) {
        if (character == grouping || character == ' ')
            continue;
        // from_chars knows only the point. A second decimal sign stops it early, and the check of
        // stop against end then refuses the text.
        plain.push_back(character == decimal ? '.' : character);
    }
    if (plain.empty() || plain.front() == '+')
        return std::nullopt;
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Reads from the left in base 60: "1:02:03" runs through 1, 62 and 3723.
std::optional<double> parse_duration(std::string_view text, DecimalSign sign) {
    text = trim_blanks(text);
    double total = 0;
    int parts = 0;
    for (;;) {
        const std::size_t colon = text.find(':');
        const std::string_view part = text.substr(0, colon);
        const bool last = colon == std::string_view::npos;
        // Only the seconds may have a fraction; hours and minutes are whole.
        const auto value =
            last ? parse_decimal(part, sign) : parse_decimal(part, DecimalSign::Point);
        // The character test refuses what parse_decimal alone would take, such as "1e3" or a blank
        // beside a colon.
        if (!value || *value < 0 || (!last && *value != std::floor(*value)) ||
            part.find_first_not_of("0123456789.,") != std::string_view::npos)
            return std::nullopt;
        // Only the first part may reach 60: "90:00" is 5400 seconds, while "1:75" is refused.
        if (parts > 0 && *value >= 60)
            return std::nullopt;
        total = total * 60 + *value;
        if (++parts > 3)
            return std::nullopt;
        if (last)
            return total;
        text.remove_prefix(colon + 1);
    }
}

} // namespace sm::importers
