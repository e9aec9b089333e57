// The floating-point std::to_chars and std::from_chars that the program's number
// code uses, for the C++ library of emscripten 3.1.6 (libc++ 13), which has only
// the integer ones. The web build includes this header before every source.
// Both go through the C library (musl), whose printf and strtod round exactly,
// as the standard's functions do.
#pragma once

#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    const char* form = format == chars_format::scientific ? "%.*e"
                       : format == chars_format::fixed    ? "%.*f"
                                                          : "%.*g";
    const int length = std::snprintf(nullptr, 0, form, precision, value);
    if (length < 0 || length > last - first)
        return {last, errc::value_too_large};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), form, precision, value);
    std::memcpy(first, text.data(), static_cast<std::size_t>(length));
    return {first + length, errc{}};
}

namespace float_charconv_detail {

template <typename Value, typename Parse>
from_chars_result parse(const char* first, const char* last, Value& value, Parse parse_text) {
    // strtod would also skip blanks and take a plus sign; from_chars takes neither.
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
        return {first, errc::invalid_argument};
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const Value parsed = parse_text(text.c_str(), &end);
    if (end == text.c_str())
        return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0))
        return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

} // namespace float_charconv_detail

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return float_charconv_detail::parse(first, last, value, std::strtof);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return float_charconv_detail::parse(first, last, value, std::strtod);
}

} // namespace std

#endif
