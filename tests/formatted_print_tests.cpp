// Formatted print through templates: fields, literals, the template's sequence,
// half-up rounding on the stored value's digits, the overflow form and the errors.
#include "numbers/runtime_error.h"
#include "platform/virtual_display.h"
#include "services/formatted_print.h"
#include "services/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sm::tests {
namespace {

using services::FormatItem;
using services::formatted_text;
using services::PrintEnd;

struct Case {
    const char* format_template;
    std::vector<FormatItem> items;
    const char* printed;
};

void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(formatted_text(c.format_template, c.items), c.printed)
            << '"' << c.format_template << "\" with " << c.items.size() << " items";
}

TEST(FormattedPrint, TheProgramsTemplates) {
    const std::string file_name = "89.DAT";
    expect_cases({
        {"##/##/", {3, 15}, " 3/15/"},
        {"###:##", {45, 5}, " 45: 5"},
        {"##/\\\\", {3, file_name}, " 3/89"},
        {"###.#", {6.25f}, "  6.3"},
        {"###.#", {0.5f}, "  0.5"},
        {"###.#", {1000}, "%1000.0"},
        {"##:##", {7, 30}, " 7:30"},
        {"19\\\\", {file_name}, "1989"},
        {"##/##/##    ##.#   ###:##    ##:##",
         {3, 15, 89, 6.25f, 50, 0, 8, 0},
         " 3/15/89     6.3    50: 0     8: 0"},
    });
}

TEST(FormattedPrint, NumericFields) {
    expect_cases({
        // The leading 0 needs a free place; "-" takes a place of its own.
        {"##", {0}, " 0"},
        {"##", {-5}, "-5"},
        {"##", {100}, "%100"},
        {"##", {-10}, "%-10"},
        {"#", {0}, "0"},
        {"###", {-3}, " -3"},
        {"##.##", {-0.5f}, "-0.50"},
        {"#.##", {-0.5f}, "-.50"},
        // Half up on the stored digits: 0.15 is stored just above, 0.35 just below.
        {"###.#", {0.04f}, "  0.0"},
        {"###.#", {0.05f}, "  0.1"},
        {"###.#", {0.15f}, "  0.2"},
        {"###.#", {0.35f}, "  0.3"},
        {"###.#", {0.25f}, "  0.3"},
        {"##", {2.5f}, " 3"},
        {"##", {-2.5f}, "-3"},
        // The 16-digit form of a double-precision item decides the half.
        {"#.#", {0.15}, "0.2"},
        {"###.##", {1.005}, "  1.01"},
        {"#.##", {9.999f}, "%10.00"},
        {"##.###", {7.788462f}, " 7.788"},
        // A negative value keeps its sign when it rounds to zero.
        {"###.#", {-0.04f}, " -0.0"},
        {"###", {123456789.0}, "%123456789"},
    });
}

TEST(FormattedPrint, TextFieldsAndLiterals) {
    expect_cases({
        {"\\  \\", {"AB"}, "AB  "},
        {"\\  \\", {"ABCDEF"}, "ABCD"},
        {"\\\\", {""}, "  "},
        {"[\\\\]", {"XYZ"}, "[XY]"},
        // A point not followed by a place, and a lone backslash, are literals.
        {"##.", {5}, " 5."},
        {"\\#", {5}, "\\5"},
        {"\\ x\\ ##", {5}, "\\ x\\  5"},
    });
}

TEST(FormattedPrint, TemplateSequence) {
    expect_cases({
        // The template starts again while items remain...
        {"##/", {1, 2, 3}, " 1/ 2/ 3/"},
        {"<##>", {1, 2}, "< 1>< 2>"},
        {"##:\\\\", {1, "AB", 2}, " 1:AB 2:"},
        // ...and its rest is dropped when they run out.
        {"##:##", {7}, " 7:"},
        {"A##B##C", {1}, "A 1B"},
        {"A##", {}, ""},
    });
}

int error_code(const char* format_template, std::vector<FormatItem> items) {
    try {
        formatted_text(format_template, items);
    } catch (const numbers::RuntimeError& error) {
        return error.code;
    }
    return 0;
}

TEST(FormattedPrint, Errors) {
    EXPECT_EQ(error_code("##", {"89.DAT"}), 13);
    EXPECT_EQ(error_code("19\\\\", {89}), 13);
    EXPECT_EQ(error_code("##/\\\\", {3, 4}), 13);
    EXPECT_EQ(error_code("ABC", {1}), 5);
    EXPECT_EQ(error_code("", {1}), 5);
    EXPECT_EQ(error_code("1.\\x\\", {1}), 5);
}

TEST(FormattedPrint, PrintsAsOneItemUnderThePositionRules) {
    platform::VirtualDisplay display;
    services::Screen screen(display);
    auto text_at = [&](int row, int column, int length) {
        std::string text;
        for (int c = column; c < column + length; ++c)
            text += static_cast<char>(display.character_at(row, c));
        return text;
    };
    screen.locate(3, 75);
    services::formatted_print(screen, "##/##/", {3, 15}, PrintEnd::Stay);
    EXPECT_EQ(text_at(3, 75, 6), " 3/15/");
    EXPECT_EQ(screen.cursor_column(), 81);

    // Six characters do not fit from column 76: a line end comes first.
    screen.locate(5, 76);
    services::formatted_print(screen, "##/##/", {3, 15}, PrintEnd::LineEnd);
    EXPECT_EQ(text_at(5, 76, 5), "     ");
    EXPECT_EQ(text_at(6, 1, 6), " 3/15/");
    EXPECT_EQ(screen.cursor_row(), 7);

    screen.locate(8, 1);
    services::formatted_print(screen, "###.#", {6.25f}, PrintEnd::NextZone);
    EXPECT_EQ(screen.cursor_column(), 15);
}

} // namespace
} // namespace sm::tests
