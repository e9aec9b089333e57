// Number text and its reverse, the numeric value of a text: the exact texts, the
// rounding on the stored value's digits, and the round trip the year file relies on.
#include "numbers/number_text.h"
#include "numbers/numeric_value.h"
#include "numbers/runtime_error.h"
#include "platform/virtual_display.h"
#include "services/number_print.h"
#include "services/screen.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace sm::tests {
namespace {

using numbers::number_text;
using numbers::numeric_value;
using services::PrintEnd;

struct SingleCase {
    float value;
    const char* text;
};

TEST(NumberText, SinglePrecisionValues) {
    const SingleCase cases[] = {
        {5, " 5"},
        {-3, "-3"},
        {0, " 0"},
        {7.5f, " 7.5"},
        {0.75f, " .75"},
        {-0.5f, "-.5"},
        {1200, " 1200"},
        {1234567, " 1234567"},
        {12345678, " 1.234568E+07"},
        {10000000, " 1E+07"},
        {0.0001234f, " .0001234"},
        {0.00001234f, " 1.234E-05"},
        // The stored value of 0.1 lies just above it; 100/3 is rounded when stored.
        {0.1f, " .1"},
        {static_cast<float>(100.0 / 3.0), " 33.33333"},
        {9999999, " 9999999"},
        // p = -7 still has the fixed form; one more digit needs the exponent.
        {0.0000001f, " .0000001"},
        {0.00000015f, " 1.5E-07"},
        {-0.00000015f, "-1.5E-07"},
        // Half up, not to even: 1234568.5 is stored exactly.
        {1234568.5f, " 1234569"},
        {static_cast<float>(2.0 / 3.0), " .6666667"},
        // Rounding carries into a new digit, and the form follows the rounded digits.
        {0.0099999998f, " .01"},
        {9.99999975e-06f, " .00001"},
        {9.9999998e+10f, " 1E+11"},
        {99999995.0f, " 9.999999E+07"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        {-0.0f, " 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, SixteenBitIntegersGoThroughTheSameDigits) {
    const std::int16_t values[] = {5, -3, 0, 1200, 32767, -32768, 10, -100};
    for (const std::int16_t value : values) {
        EXPECT_EQ(number_text(value), number_text(static_cast<float>(value)));
        EXPECT_EQ(number_text(value),
                  (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value));
    }
}

TEST(NumberText, InfiniteValueIsOverflow) {
    try {
        number_text(std::numeric_limits<float>::infinity());
        ADD_FAILURE() << "no run-time error";
    } catch (const numbers::RuntimeError& error) {
        EXPECT_EQ(error.code, 6);
    }
}

TEST(PrintNumber, AddsOneBlankAndMakesTheFitCheckOnBoth) {
    platform::VirtualDisplay display;
    services::Screen screen(display);
    auto row_text = [&](int row, int column, int length) {
        std::string text;
        for (int c = column; c < column + length; ++c)
            text += static_cast<char>(display.character_at(row, c));
        return text;
    };

    screen.locate(2, 1);
    services::print_number(screen, std::int16_t{-3}, PrintEnd::Stay);
    services::print_number(screen, 7.5f, PrintEnd::Stay);
    EXPECT_EQ(row_text(2, 1, 9), "-3  7.5  ");
    EXPECT_EQ(screen.cursor_column(), 9);

    // " 1234567 " is 9 characters: from column 72 it fits exactly, from 73 it does not.
    screen.locate(4, 72);
    services::print_number(screen, 1234567.0f, PrintEnd::Stay);
    EXPECT_EQ(row_text(4, 72, 9), " 1234567 ");
    screen.locate(6, 73);
    services::print_number(screen, 1234567.0f, PrintEnd::LineEnd);
    EXPECT_EQ(row_text(6, 73, 8), std::string(8, ' '));
    EXPECT_EQ(row_text(7, 1, 10), " 1234567  ");
    EXPECT_EQ(screen.cursor_row(), 8);
    EXPECT_EQ(screen.cursor_column(), 1);
}

struct ValueCase {
    const char* text;
    float value;
};

TEST(NumericValue, LongestNumberAtTheStart) {
    const float largest = std::numeric_limits<float>::max();
    const ValueCase cases[] = {
        // Any decimal notation reads alike.
        {"5.2", 5.2f},
        {"05.20", 5.2f},
        {"5.2E0", 5.2f},
        {".52E+01", 5.2f},
        {"52D-1", 5.2f},
        {"5.2e0", 5.2f},
        {" \t\n-3", -3},
        {"+7", 7},
        {"1200", 1200},
        {"1E+07", 10000000},
        {"1.5E-07", 0.00000015f},
        // The rest is ignored.
        {"12abc", 12},
        {"1,2", 1},
        {"1.2.3", 1.2f},
        {"1 2", 1},
        {"9.", 9},
        {"9.DAT", 9},
        {"1E", 1},
        {"1E+", 1},
        {"2E3X", 2000},
        // No number at the start.
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"-.E5", 0},
        {"E5", 0},
        {"\r5", 0},
        // Beyond single precision: the largest value, or 0 below the smallest.
        {"1E39", largest},
        {"-1E39", -largest},
        {"1E999999999999999999999", largest},
        {"1E-50", 0},
        {"-1E-999999999999999999999", 0},
        {"0.000000000000000000000000000000000000000000000000000000001E+57", 1},
        {"1000000000000000000000000000000000000000000000000000000000E-56", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeric_value(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumericValue, CorrectlyRoundedToSinglePrecision) {
    // Halfway between 1 and the next float, then just above it.
    EXPECT_EQ(numeric_value("1.000000059604644775390625"), 1.0f);
    EXPECT_EQ(numeric_value("1.000000059604644775390626"), std::nextafter(1.0f, 2.0f));
    // Smaller than the smallest normal value, still held.
    EXPECT_EQ(numeric_value("1.401298E-45"), std::numeric_limits<float>::denorm_min());
}

float stored(const std::string& text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(NumberTextRoundTrip, SevenDigitDecimalsComeBackAsTheSameSingle) {
    // A decimal of at most 7 significant digits, stored in single precision,
    // written as number text and read back, must be the same value, over the
    // whole range of single precision and the everyday values of a year file.
    std::mt19937 random(1989);
    std::uniform_int_distribution<int> digit_count(1, 7);
    std::uniform_int_distribution<int> exponent(-45, 38);
    std::uniform_int_distribution<int> sign(0, 1);
    int checked = 0;
    auto check = [&](const std::string& decimal) {
        const float value = stored(decimal);
        const std::string text = number_text(value);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(numeric_value(text)),
                  std::bit_cast<std::uint32_t>(value))
            << decimal << " written as \"" << text << '"';
        ++checked;
    };
    for (int i = 0; i < 300000; ++i) {
        const int digits = digit_count(random);
        std::uniform_int_distribution<long> significand(1, static_cast<long>(std::pow(10, digits)) -
                                                               1);
        std::string decimal = (sign(random) ? "-" : "") + std::to_string(significand(random)) +
                              "E" + std::to_string(exponent(random) - digits + 1);
        if (stored(decimal) == 0 || std::isinf(stored(decimal)))
            continue;
        check(decimal);
    }
    // Miles, minutes and seconds as runners type them.
    for (int tenths = 0; tenths <= 100000; ++tenths)
        check(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    for (int hundredths = 0; hundredths <= 100000; hundredths += 7)
        check(std::to_string(hundredths) + "E-2");
    EXPECT_GT(checked, 400000);
}

TEST(NumberTextRoundTrip, WorkedYearLine) {
    // A training run on 15 March in 89.DAT, 5.2 miles in 40 minutes 30 seconds.
    const std::string run_type = "T";
    const float month = 3;
    const std::int16_t day = 15;
    const std::string year_file_name = "89.DAT";
    const float miles = numeric_value("5.2");
    const float minutes = 40;
    const float seconds = 30;
    const std::string line = run_type + "," + number_text(month) + " " + number_text(day) + " " +
                             year_file_name.substr(0, 2) + number_text(miles) + " " +
                             number_text(minutes) + " " + number_text(seconds) + " " + "\r\n";
    const std::string expected = "\x54\x2C"
                                 "\x20\x33\x20"
                                 "\x20\x31\x35\x20"
                                 "\x38\x39"
                                 "\x20\x35\x2E\x32\x20"
                                 "\x20\x34\x30\x20"
                                 "\x20\x33\x30\x20"
                                 "\x0D\x0A";
    EXPECT_EQ(line.size(), 26u);
    EXPECT_EQ(line, expected);
    // Read back field by field, each number field ends on its blank.
    EXPECT_EQ(numeric_value(line.substr(2)), month);
    EXPECT_EQ(numeric_value(line.substr(5)), day);
    EXPECT_EQ(numeric_value(line.substr(9)), 89);
    EXPECT_EQ(numeric_value(line.substr(11)), miles);
    EXPECT_EQ(numeric_value(line.substr(16)), minutes);
    EXPECT_EQ(numeric_value(line.substr(20)), seconds);
}

} // namespace
} // namespace sm::tests
