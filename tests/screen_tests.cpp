// The display service's rules: modes, the cursor, printing positions, scrolling,
// drawing with clipping and rounding, and capture with XOR-put.
#include "numbers/runtime_error.h"
#include "platform/virtual_display.h"
#include "services/screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace sm::tests {
namespace {

using numbers::RuntimeError;
using platform::DisplayMode;
using platform::VirtualDisplay;
using services::PrintEnd;
using services::Screen;

// Drives a Screen over an in-memory VirtualDisplay and judges it by what can be read back: the
// display's characters, pixels, mode and colours, and the screen's cursor. The fixture builds both
// objects anew for each test, so a test begins in text mode and has to switch to a graphics mode
// before it draws or sets colours. Character positions count from 1, pixels from 0, and one
// character cell covers 8 by 8 pixels, which is how the expected pixel rows follow from text rows.
// The parameterised tests at the end reuse the fixture to run the XOR-put check in both graphics
// modes.
class ScreenTest : public ::testing::Test {
  protected:
    explicit ScreenTest(platform::DisplayOffer offer = {}) : display(offer), screen(display) {}

    // Returns the full 80 characters with blanks kept, so comparing a whole row also proves that
    // nothing else was written on it.
    std::string row_text(int row) const {
        std::string text;
        for (int column = 1; column <= VirtualDisplay::columns; ++column)
            text += static_cast<char>(display.character_at(row, column));
        return text;
    }

    // Passes only if the action raises a RuntimeError with this code. ADD_FAILURE records the
    // failure but does not leave the test, so the cases after it still run; an exception of
    // another type goes through to the test framework.
    void expect_error(int code, auto&& action) {
        try {
            action();
            ADD_FAILURE() << "no run-time error was raised";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code, code);
        }
    }

    // Must stay declared before the screen: members are built in declaration order, and the screen
    // is constructed from this display.
    VirtualDisplay display;
    Screen screen;
};

TEST_F(ScreenTest, ModeSwitchClearsAndSetsDefaultColours) {
    // Puts something in the first cell and moves the cursor on, so that the checks for a blank
    // cell and a cursor at 1, 1 can fail if the switch does not clear.
    screen.print("X", PrintEnd::Stay);
    screen.switch_mode(DisplayMode::Colour16);
    EXPECT_EQ(display.mode(), DisplayMode::Colour16);
    EXPECT_EQ(display.foreground(), 15);
    EXPECT_EQ(display.character_at(1, 1), ' ');
    EXPECT_EQ(screen.cursor_row(), 1);
    EXPECT_EQ(screen.cursor_column(), 1);
    screen.switch_mode(DisplayMode::TwoColour);
    EXPECT_EQ(display.foreground(), 1);
}

TEST_F(ScreenTest, IllegalFunctionCalls) {
    expect_error(5, [&] { screen.set_colours(7, 1); }); // text mode
    screen.switch_mode(DisplayMode::TwoColour);
    expect_error(5, [&] { screen.set_colours(7, 1); });
    // Each place is one step outside a limit: rows 0 and 26, columns 0 and 81. The far corner, row
    // 25 and column 80, is then accepted.
    for (const auto& place : std::array<std::pair<int, int>, 4>{{{0, 1}, {26, 1}, {1, 0}, {1, 81}}})
        expect_error(5, [&] { screen.locate(place.first, place.second); });
    screen.locate(25, 80);
    EXPECT_EQ(screen.cursor_row(), 25);
}

TEST(ScreenModes, MissingModeIsIllegalFunctionCall) {
    VirtualDisplay display({.colour16 = false, .two_colour = true});
    Screen screen(display);
    // The refused switch must also leave the display as it was, hence the check that it is still
    // in text mode.
    EXPECT_THROW(screen.switch_mode(DisplayMode::Colour16), RuntimeError);
    EXPECT_EQ(display.mode(), DisplayMode::Text);
    screen.switch_mode(DisplayMode::TwoColour);
    VirtualDisplay none({.colour16 = false, .two_colour = false});
    Screen no_graphics(none);
    EXPECT_THROW(no_graphics.switch_mode(DisplayMode::TwoColour), RuntimeError);
}

TEST_F(ScreenTest, BackgroundRecoloursColourZeroWithoutChangingPixels) {
    screen.switch_mode(DisplayMode::Colour16);
    screen.set_colours(7, 1);
    // The stored pixel is still 0; only the colour in which 0 is shown has become that of colour
    // 1.
    EXPECT_EQ(display.pixel(0, 0), 0);
    EXPECT_EQ(display.shown_rgb(0), 0x0000AAu);
    EXPECT_EQ(display.foreground(), 7);
}

TEST_F(ScreenTest, FitCheckMakesALineEndOnlyWhenTheItemDoesNotFit) {
    // Columns 75 to 80 are six cells, one too few for seven letters, so the line end comes before
    // the item and the whole of it lands on row 4, columns 1 to 7.
    screen.locate(3, 75);
    screen.print("ABCDEFG", PrintEnd::Stay);
    EXPECT_EQ(row_text(3), std::string(80, ' '));
    EXPECT_EQ(row_text(4).substr(0, 8), "ABCDEFG ");
    EXPECT_EQ(screen.cursor_column(), 8);

    // Columns 74 to 80 are exactly seven cells, so the item fits. The cursor still reports row 6
    // afterwards, because the wrap is put off until something more is printed.
    screen.locate(6, 74);
    screen.print("ABCDEFG", PrintEnd::Stay);
    EXPECT_EQ(row_text(6).substr(73), "ABCDEFG");
    EXPECT_EQ(screen.cursor_row(), 6);
    // The next character wraps to column 1 of the next row; a line end goes
    // there too and uses only one row.
    screen.print("", PrintEnd::LineEnd);
    EXPECT_EQ(screen.cursor_row(), 7);
    EXPECT_EQ(screen.cursor_column(), 1);
}

TEST_F(ScreenTest, LongTextWrapsAtColumn80) {
    screen.locate(1, 1);
    // Longer than a whole row, so it cannot be kept together: 80 characters fill row 1, five go to
    // row 2, and the cursor stands at column 6.
    screen.print(std::string(85, 'x'), PrintEnd::Stay);
    EXPECT_EQ(row_text(1), std::string(80, 'x'));
    EXPECT_EQ(row_text(2).substr(0, 6), "xxxxx ");
    EXPECT_EQ(screen.cursor_column(), 6);
}

TEST_F(ScreenTest, LineEndOnRow24ScrollsRows1To24AndLeavesRow25) {
    screen.switch_mode(DisplayMode::Colour16);
    screen.locate(1, 1);
    screen.print("TOP", PrintEnd::Stay);
    screen.locate(2, 1);
    screen.print("SECOND", PrintEnd::Stay);
    screen.line(0, 100, 639, 100, 4); // graphics in the text window move too
    screen.locate(25, 1);
    screen.print("BOTTOM", PrintEnd::Stay);
    // The line end after LAST moves rows 1 to 24 up by one: TOP is lost, SECOND becomes row 1,
    // LAST becomes row 23 and row 24 is left blank for the cursor.
    screen.locate(24, 1);
    screen.print("LAST", PrintEnd::LineEnd);
    EXPECT_EQ(row_text(1).substr(0, 6), "SECOND");
    EXPECT_EQ(row_text(23).substr(0, 4), "LAST");
    EXPECT_EQ(row_text(24), std::string(80, ' '));
    EXPECT_EQ(row_text(25).substr(0, 6), "BOTTOM");
    // One text row is 8 pixel rows, so the line drawn at 100 is now at 92, and 100 holds what was
    // at 108.
    EXPECT_EQ(display.pixel(5, 92), 4);
    EXPECT_EQ(display.pixel(5, 100), 0);
    EXPECT_EQ(screen.cursor_row(), 24);

    // A wrap from row 24 (an echo, which has no fit check) scrolls in the same way.
    screen.locate(24, 78);
    // W, R and A take columns 78 to 80 of row 24. The P needs a new row, so the window scrolls:
    // WRA is then on row 23 and P starts row 24.
    screen.put_characters("WRAP");
    EXPECT_EQ(row_text(23).substr(77), "WRA");
    EXPECT_EQ(row_text(24).substr(0, 2), "P ");
    EXPECT_EQ(row_text(25).substr(0, 6), "BOTTOM");
}

TEST_F(ScreenTest, PrintZones) {
    // A column that is itself a zone start moves on to the next zone: 15 gives 29, not 15. Column
    // 42 is the last of its zone and gives 43.
    struct Case {
        int column;
        int expected_row;
        int expected_column;
    };
    // Zones start at 1, 15, 29, 43, 57 and 71; from 57 on there is no room for
    // another 14-column zone, so a line end comes instead.
    for (const Case& c : {Case{1, 5, 15}, Case{4, 5, 15}, Case{15, 5, 29}, Case{42, 5, 43},
                          Case{56, 5, 57}, Case{57, 6, 1}, Case{70, 6, 1}, Case{80, 6, 1}}) {
        screen.locate(5, c.column);
        screen.print("", PrintEnd::NextZone);
        EXPECT_EQ(screen.cursor_row(), c.expected_row) << "from column " << c.column;
        EXPECT_EQ(screen.cursor_column(), c.expected_column) << "from column " << c.column;
    }
}

TEST_F(ScreenTest, CharacterReplacesItsCellInTheForegroundColour) {
    screen.switch_mode(DisplayMode::Colour16);
    // Colours both cells that are printed next, so the test sees that the old pixels are replaced:
    // those of the block by 14, those of the space by 0, with no 4 left behind.
    screen.filled_box(0, 0, 15, 7, 4);
    screen.set_colours(14, 1);
    screen.print(std::string(1, static_cast<char>(219)), PrintEnd::Stay); // full block
    screen.print(" ", PrintEnd::Stay);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(display.pixel(x, 3), 14);
        EXPECT_EQ(display.pixel(8 + x, 3), 0);
    }
}

TEST_F(ScreenTest, LinesAndBoxesRoundTiesToEvenAndClip) {
    screen.switch_mode(DisplayMode::Colour16);
    // The three ties tell rounding to even from rounding up or down: 42.5 goes down to 42, 127.5
    // goes up to 128 and 76.5 goes down to 76.
    screen.line(10, 42.5, 20, 42.5, 3);   // row 42
    screen.line(10, 127.5, 20, 127.5, 3); // row 128
    screen.line(76.5, 0, 76.5, 5, 2);     // column 76
    EXPECT_EQ(display.pixel(15, 42), 3);
    EXPECT_EQ(display.pixel(15, 43), 0);
    EXPECT_EQ(display.pixel(15, 128), 3);
    EXPECT_EQ(display.pixel(15, 127), 0);
    EXPECT_EQ(display.pixel(76, 3), 2);

    screen.line(-100, 199, 800, 199, 5); // clipped at both ends
    EXPECT_EQ(display.pixel(0, 199), 5);
    EXPECT_EQ(display.pixel(639, 199), 5);

    screen.box(600, 150, 700, 160, 6); // corners in any order, right edge off the screen
    EXPECT_EQ(display.pixel(600, 155), 6);
    // The top edge runs on to the last column although the box's right edge, at 700, is not on the
    // screen. The next check, inside the box, shows that only the outline is drawn.
    EXPECT_EQ(display.pixel(639, 150), 6);
    EXPECT_EQ(display.pixel(620, 155), 0);

    screen.filled_box(5, 60, 1, 58); // default colour: the foreground
    EXPECT_EQ(display.pixel(1, 58), 15);
    EXPECT_EQ(display.pixel(5, 60), 15);
    EXPECT_EQ(display.pixel(6, 60), 0);

    // 40000 is above 32767, the largest 16-bit signed value, so this is an error and not a line to
    // be clipped.
    EXPECT_THROW(screen.line(0, 0, 40000, 0), RuntimeError); // not a 16-bit coordinate
}

TEST_F(ScreenTest, TwoColourModeDrawsEveryNonZeroColourLit) {
    screen.switch_mode(DisplayMode::TwoColour);
    // Colour 14 is stored as pixel value 1 in this mode, while 0 in the next line stays 0.
    screen.line(0, 0, 9, 0, 14);
    screen.line(0, 1, 9, 1, 0);
    EXPECT_EQ(display.pixel(5, 0), 1);
    EXPECT_EQ(display.pixel(5, 1), 0);
}

// Adds the graphics mode as a test parameter to the fixture; each test must pass it to switch_mode
// itself.
class XorPutTest : public ScreenTest, public ::testing::WithParamInterface<DisplayMode> {};

TEST_P(XorPutTest, TwoPutsRestoreAnyScreen) {
    screen.switch_mode(GetParam());
    // Something under the bar: a pattern of colours and text.
    for (int x = 0; x < 640; ++x)
        screen.line(x, 60, x, 90, x % 16);
    // Row 10 covers pixel rows 72 to 79, exactly where the 8-row bar is put below, so the bar
    // crosses text as well as the coloured lines.
    screen.locate(10, 13);
    screen.print("For a graph of a specific month's training", PrintEnd::Stay);
    // A copy by value, taken before the bar's source is drawn at the top, to show later that the
    // first put does change the screen.
    const VirtualDisplay before = display;

    std::array<std::int16_t, services::bar_image_words> bar{};
    screen.filled_box(60, 0, 560, 7, 14);
    screen.capture(60, 0, 560, 7, bar);
    std::array<std::int16_t, services::box_image_words> box{};
    screen.capture(100, 20, 119, 30, box);

    // The reference for the final comparison. It has to be taken after the bar's source is drawn,
    // since that stays on the screen.
    const VirtualDisplay drawn = display;
    screen.xor_put(60, 72, bar);
    // Column 60 was drawn in colour 60 % 16 = 12, and 12 XOR 14 is 2. In two-colour mode both are
    // lit, and 1 XOR 1 is 0. The second put applies the same XOR again and brings the old value
    // back.
    EXPECT_NE(display.pixel(60, 72), before.pixel(60, 72));
    screen.xor_put(60, 72, bar);
    screen.xor_put(300, 64, box);
    screen.xor_put(300, 64, box);
    // Compares the whole screen, so a put that strays outside its rectangle is noticed too. ASSERT
    // stops at the first differing pixel instead of reporting thousands.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(display.pixel(x, y), drawn.pixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(BothGraphicsModes, XorPutTest,
                         ::testing::Values(DisplayMode::Colour16, DisplayMode::TwoColour),
                         [](const auto& info) {
                             return info.param == DisplayMode::Colour16 ? "Colour16" : "TwoColour";
                         });

TEST_F(ScreenTest, CaptureNeedsTheRectangleOnScreenAndRoomInTheBuffer) {
    screen.switch_mode(DisplayMode::Colour16);
    std::array<std::int16_t, services::box_image_words> box{};
    expect_error(5, [&] { screen.capture(630, 0, 650, 10, box); });
    expect_error(5, [&] { screen.capture(0, 0, 100, 10, box); }); // too large for 70 words
    // Fills the buffer with a valid image of 20 by 11 pixels. Put at column 630 it would reach
    // column 649, past the last column, 639, so the put is refused.
    screen.capture(0, 0, 19, 10, box);
    expect_error(5, [&] { screen.xor_put(630, 0, box); });
}

} // namespace
} // namespace sm::tests
