// Line input: the answer conversions, and what the screen shows for typed,
// edited, refused and accepted answers, including the scroll at row 24.
#include "platform/virtual_display.h"
#include "services/keyboard.h"
#include "services/line_input.h"
#include "services/screen.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>

namespace sm::tests {
namespace {

using platform::VirtualDisplay;
using services::PromptForm;
using services::Refusal;

// One answer and what it should convert to: a value or a refusal. The two constructors are
// implicit, so a table row can be written {"7", 7} or {"7,", redo} alike.
template <typename Value> struct ConversionCase {
    ConversionCase(const char* text, Value value) : answer(text), expected(value) {}
    ConversionCase(const char* text, Refusal refusal) : answer(text), expected(refusal) {}

    const char* answer;
    std::variant<Value, Refusal> expected;
};

// The value type has to be named at the call, since it cannot be deduced from the braced rows. The
// answer is printed in quotes on failure, which makes blanks and empty answers visible.
template <typename Value, typename Convert>
void expect_conversions(Convert convert, std::initializer_list<ConversionCase<Value>> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(convert(c.answer), c.expected) << '"' << c.answer << '"';
}

constexpr Refusal redo = Refusal::RedoFromStart;
constexpr Refusal overflow = Refusal::Overflow;

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked after
// rounding: 32767.4 still fits, 32767.5 becomes 32768 and overflows, and -32768.5 becomes -32768
// and fits. D marks an exponent as E does, and an exponent with too many digits must end as an
// overflow, not as a bad number. An empty or blank answer is 0, but a lone sign or point is
// refused.
TEST(LineInputConversion, SixteenBitIntegerItem) {
    expect_conversions<std::int16_t>(services::convert_integer_answer,
                                     {
                                         {"12abc", redo},
                                         {"1,2", redo},
                                         {"40000", overflow},
                                         {"", 0},
                                         {"2.5", 2},
                                         {"3.5", 4},
                                         {"-2.5", -2},
                                         {"  7  ", 7},
                                         {" \t\n7", 7},
                                         {"   ", 0},
                                         {"7 x", redo},
                                         {"7,", redo},
                                         {"abc", redo},
                                         {"-", redo},
                                         {".", redo},
                                         {"1E", redo},
                                         {"1E4", 10000},
                                         {"1d4", 10000},
                                         {"1E5", overflow},
                                         {"32767.4", 32767},
                                         {"32767.5", overflow},
                                         {"-32768.5", -32768},
                                         {"-32769", overflow},
                                         {"1E999999999999", overflow},
                                     });
}

TEST(LineInputConversion, SinglePrecisionItem) {
    // 3.4028235E38 is not exactly this value but rounds to it, so it must be accepted. Too large a
    // number is refused with either sign, while one too small, such as 1E-50, quietly becomes 0.
    const float largest = std::numeric_limits<float>::max();
    expect_conversions<float>(services::convert_single_answer, {
                                                                   {"5.2", 5.2f},
                                                                   {" 5.2 ", 5.2f},
                                                                   {".52E+01", 5.2f},
                                                                   {"", 0.0f},
                                                                   {"-1.5E-07", -0.00000015f},
                                                                   {"3.4028235E38", largest},
                                                                   {"1E39", overflow},
                                                                   {"-1E39", overflow},
                                                                   {"1E-50", 0.0f},
                                                                   {"5.2,", redo},
                                                                   {"5..2", redo},
                                                                   {"5 2", redo},
                                                                   {"12abc", redo},
                                                                   {"+", redo},
                                                               });
}

// Outer blanks are dropped unless quotes enclose them. A comma outside quotes is refused. After
// the closing quote only blanks may follow, and a quote left open runs to the end of the answer. A
// quote that is not the first character is an ordinary one, as in a"b.
TEST(LineInputConversion, TextItem) {
    expect_conversions<std::string>(services::convert_text_answer,
                                    {
                                        {"  T  ", "T"},
                                        {" \tx y ", "x y"},
                                        {"", ""},
                                        {"   ", ""},
                                        {"a,b", redo},
                                        {"T,", redo},
                                        {"\"a,b\"", "a,b"},
                                        {" \"  padded  \"  ", "  padded  "},
                                        {"\"ab\" x", redo},
                                        {"\"ab\",c", redo},
                                        {"\"open", "open"},
                                        {"a\"b", "a\"b"},
                                        {"12abc", "12abc"},
                                    });
}

// Each test gets a fresh TestPc. Keys are queued on the host before the call, because the call
// returns only once it has read an accepted answer; the checks then read the display and the
// cursor.
class LineInputScreen : public ::testing::Test {
  protected:
    // Rows and columns count from 1. Trailing blanks are cut, and for a blank row npos + 1 wraps
    // to 0, which gives an empty string. Blanks typed at the end of an answer therefore cannot be
    // checked this way.
    std::string row_text(int row) const {
        std::string text;
        for (int column = 1; column <= VirtualDisplay::columns; ++column)
            text += static_cast<char>(display.character_at(row, column));
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    // Checks consecutive rows from first_row down. An empty string is a check as well: that row
    // must be blank.
    void expect_rows(int first_row, std::initializer_list<std::string> rows) {
        int row = first_row;
        for (const std::string& text : rows) {
            EXPECT_EQ(row_text(row), text) << "row " << row;
            ++row;
        }
    }
    void expect_cursor(int row, int column) {
        EXPECT_EQ(screen.cursor_row(), row);
        EXPECT_EQ(screen.cursor_column(), column);
    }

    // Must stay the first member: the references below are bound to its parts, and members are
    // initialised in the order they are declared.
    TestPc pc;
    TestHost& host = pc.host;
    VirtualDisplay& display = pc.display;
    services::Screen& screen = pc.screen;
    services::Keyboard& keyboard = pc.keyboard;
};

TEST_F(LineInputScreen, AcceptedAnswerInTheQuestionForm) {
    screen.locate(8, 1);
    host.type("5.2\r");
    // The question form puts a question mark and a blank after the prompt; the plain form in the
    // tests below adds nothing.
    EXPECT_EQ(services::line_input_single(screen, keyboard, "MILES RUN ", PromptForm::Question),
              5.2f);
    expect_rows(8, {"MILES RUN ? 5.2", ""});
    expect_cursor(9, 1);
}

TEST_F(LineInputScreen, RefusedAnswerIsAskedAgainFurtherDown) {
    screen.locate(8, 1);
    host.type("12abc\r7\r");
    EXPECT_EQ(services::line_input_integer(screen, keyboard, "ENTER DAY (DA) ", PromptForm::Plain),
              7);
    // Enter moves to row 9, which stays blank. The message follows on row 10 and the prompt again
    // on row 11, so the second Enter leaves the cursor on row 12.
    expect_rows(8, {"ENTER DAY (DA) 12abc", "", "Redo from start", "ENTER DAY (DA) 7", ""});
    expect_cursor(12, 1);
}

TEST_F(LineInputScreen, OverflowComesBeforeRedoFromStart) {
    screen.locate(8, 1);
    host.type("40000\r-3\r");
    EXPECT_EQ(services::line_input_integer(screen, keyboard, "ENTER DAY (DA) ", PromptForm::Plain),
              -3);
    // An overflow prints its own line before the usual one, so all that follows stands one row
    // lower than after a plain refusal.
    expect_rows(
        8, {"ENTER DAY (DA) 40000", "", "Overflow", "Redo from start", "ENTER DAY (DA) -3", ""});
    expect_cursor(13, 1);
}

TEST_F(LineInputScreen, RefusalOnRow24ScrollsTheTextWindowOnly) {
    screen.locate(22, 1);
    screen.put_characters("ABOVE");
    // Row 25 lies outside the text window; its text shows whether a scroll reaches too far.
    screen.locate(25, 1);
    screen.put_characters("ROW 25");
    screen.locate(23, 1);
    host.type("x\r9\r");
    EXPECT_EQ(services::line_input_integer(screen, keyboard, "ENTER DAY (DA) ", PromptForm::Plain),
              9);
    // Enter goes to row 24; every later line end scrolls.
    expect_rows(
        19, {"ABOVE", "ENTER DAY (DA) x", "", "Redo from start", "ENTER DAY (DA) 9", "", "ROW 25"});
    expect_cursor(24, 1);
}

TEST_F(LineInputScreen, RefusedTextAnswerWithAComma) {
    screen.locate(8, 1);
    // The quotes let the comma through and are not part of the answer, yet the echo shows them as
    // typed.
    host.type("  \"a,b\" \r");
    EXPECT_EQ(services::line_input_text(screen, keyboard, "(YR) ", PromptForm::Plain), "a,b");
    // Refused for its comma, then asked again. The blanks around 89 show on the screen but are not
    // in the answer.
    host.type("1,2\r  89  \r");
    EXPECT_EQ(services::line_input_text(screen, keyboard, "(YR) ", PromptForm::Plain), "89");
    expect_rows(8, {"(YR)   \"a,b\"", "(YR) 1,2", "", "Redo from start", "(YR)   89", ""});
}

TEST_F(LineInputScreen, BackspaceAndIgnoredKeys) {
    screen.locate(8, 1);
    // Backspace at the line's start leaves the prompt alone; extended keys, Esc
    // and Tab are not typed.
    host.press(8);
    host.type("5x");
    host.press_extended(0x4B); // cursor left
    host.press(27);
    host.press(9);
    // Takes back the x. Had one of the three keys before it entered the line, the x would remain
    // and the answer would be refused.
    host.press(8);
    host.type("2\r");
    EXPECT_EQ(services::line_input_integer(screen, keyboard, "DAY? ", PromptForm::Plain), 52);
    expect_rows(8, {"DAY? 52", ""});

    // The line holds at most 255 characters.
    screen.locate(12, 1);
    // The last 45 letters are dropped, but Enter still has to end the full line.
    host.type(std::string(300, 'a') + "\r");
    EXPECT_EQ(services::line_input_text(screen, keyboard, "", PromptForm::Plain),
              std::string(255, 'a'));
}

TEST_F(LineInputScreen, PromptHasNoFitCheck) {
    // Six columns are left in the row, 75 to 80, just enough for "ENTER" and its blank. The rest
    // of the prompt goes on at the start of row 9 and is not moved there as a whole.
    screen.locate(8, 75);
    host.type("7\r");
    EXPECT_EQ(services::line_input_integer(screen, keyboard, "ENTER DAY (DA) ", PromptForm::Plain),
              7);
    expect_rows(8, {std::string(74, ' ') + "ENTER", "DAY (DA) 7", ""});
}

TEST_F(LineInputScreen, BackspaceTakesBackAnEchoThatWrappedAndScrolled) {
    // A ends row 24; X wraps, and the text window scrolls, so Backspace finds A
    // at the end of row 23. Q takes its place and B wraps again.
    screen.locate(24, 1);
    // The prompt's 77 dashes, the question mark and its blank fill 79 columns, so A takes column
    // 80 and X is the first to wrap.
    host.type("AXY");
    // Three for Y, X and A: the last has to step from the start of row 24 back to column 80 of row
    // 23.
    for (int i = 0; i < 3; ++i)
        host.press(8);
    host.type("QB\r");
    EXPECT_EQ(
        services::line_input_text(screen, keyboard, std::string(77, '-'), PromptForm::Question),
        "QB");
    // B wraps onto row 24 without a scroll, since the prompt is already on row 23. Enter then
    // scrolls once more, which puts the prompt on row 22 and B on row 23.
    expect_rows(22, {std::string(77, '-') + "? Q", "B", ""});
    expect_cursor(24, 1);
}

} // namespace
} // namespace sm::tests
