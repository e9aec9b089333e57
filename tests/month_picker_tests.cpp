// The month picker: its bands, the box and its moves, the digit keys with the
// window for a second digit, clicks, and the month decided from 1 upwards.
#include "screens/reports/month_picker.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace sm::tests {
namespace {

using platform::DisplayMode;

// Keys and the pointer change at given key polls.
struct Picker : TestPc {
    explicit Picker(DisplayMode mode = DisplayMode::Colour16) { enter(mode); }

    // The keys arrive when the host's poll count reaches the given number. The view is copied into
    // a string because the lambda runs long after this call. A poll holds one action, so a second
    // one set for the same number replaces the first.
    void type_at(int poll, std::string_view text) {
        host.at_poll[poll] = [this, text = std::string(text)] { host.type(text); };
    }
    // Position and buttons change within one poll, so the picker can't see the new position with
    // the old buttons.
    void mouse_at(int poll, int x_px, int y_px, std::int16_t buttons) {
        host.at_poll[poll] = [this, x_px, y_px, buttons] {
            driver.move_to(x_px, y_px);
            driver.set_buttons(buttons);
        };
    }
    // Looks at the screen while the picker polls.
    void look_at(int poll, std::function<void()> look) { host.at_poll[poll] = std::move(look); }

    // The 99 is neither a month nor the 0 that stands for no match, so a result other than 99
    // shows that the picker stored its own decision.
    std::int16_t run() {
        program.selected_month = 99;
        reports::month_picker(program);
        return program.selected_month;
    }

    // Whether the box covers exactly x .. x+19, pixel rows 62-72, at column x's blanks.
    bool box_at(int x_px, int lit) const {
        // Samples rather than scans: two opposite corners must be lit, and one pixel just beyond
        // each of the four sides must be dark. The corners lie clear of the digits, whose pixels
        // would show inverted.
        return display.pixel(x_px, 62) == lit && display.pixel(x_px + 19, 72) == lit &&
               display.pixel(x_px - 1, 62) == 0 && display.pixel(x_px + 20, 72) == 0 &&
               display.pixel(x_px, 61) == 0 && display.pixel(x_px, 73) == 0;
    }
};

TEST(MonthPicker, PointerBandsAreUnevenAndXZeroAndOneSelectNothing) {
    struct Case {
        std::int16_t x_px;
        std::optional<std::int16_t> month;
    };
    // Both edges of a band are tried where they matter: February runs from 165 to 188, 24 pixels
    // like the others up to November, while January takes 2 to 164 and December 405 to 639. An
    // empty month means that x lies in no band.
    const Case cases[] = {{-1, {}},  {0, {}},   {1, {}},   {2, 1},    {164, 1},  {165, 2},
                          {188, 2},  {189, 3},  {212, 3},  {213, 4},  {237, 5},  {261, 6},
                          {285, 7},  {309, 8},  {333, 9},  {356, 9},  {357, 10}, {380, 10},
                          {381, 11}, {404, 11}, {405, 12}, {639, 12}, {640, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(reports::month_for_pointer_x(c.x_px), c.month) << "x " << c.x_px;
}

// The arguments are the typed number, the left edge of the box and the buttons. The edge counts
// only while the buttons are exactly 1, and where both sources name a month the lower one wins.
TEST(MonthPicker, MonthIsTriedFromOneUpwards) {
    EXPECT_EQ(reports::decide_month(5, 177, 1), 2);  // the click's February is lower
    EXPECT_EQ(reports::decide_month(2, 296, 1), 2);  // the typed February is lower
    EXPECT_EQ(reports::decide_month(5, 177, 3), 5);  // both buttons are no click
    EXPECT_EQ(reports::decide_month(15, 153, 0), 0); // 15 matches no month
    // The typed number is compared as it is, so 1.5 is neither cut to 1 nor rounded to 2.
    EXPECT_EQ(reports::decide_month(1.5, 153, 0), 0);
    EXPECT_EQ(reports::decide_month(0, 153, 1), 1);
    // A click needs the exact left edge of a box position: 153 is January, but 160 matches nothing
    // although it lies inside that box.
    EXPECT_EQ(reports::decide_month(0, 160, 1), 0); // not a slot
}

TEST(MonthPicker, DrawsTitleNumbersAndTheBoxOnJanuary) {
    for (const DisplayMode mode : {DisplayMode::Colour16, DisplayMode::TwoColour}) {
        Picker picker(mode);
        const int lit = mode == DisplayMode::Colour16 ? 14 : 1;
        const int text = mode == DisplayMode::Colour16 ? 7 : 1;
        // An x of 0 is in no band, so the box stays where the picker first put it.
        picker.mouse_at(1, 0, 100, 0);
        picker.look_at(3, [&] {
            EXPECT_EQ(picker.text_at(7, 30, 19), "MONTH TO BE GRAPHED");
            EXPECT_EQ(picker.text_at(9, 20, 39), " 1  2  3  4  5  6  7  8  9  10  11  12 ");
            EXPECT_TRUE(picker.box_at(153, lit));
            // Over the digit 1 the box shows inverted text.
            bool inverted = false;
            // The box is combined with the text by exclusive or: in 16 colours a digit pixel
            // becomes 7 ^ 14 = 9, in two colours 1 ^ 1 = 0. One such pixel within the character
            // cell is enough.
            for (int x = 160; x < 168; ++x)
                for (int y = 64; y < 72; ++y)
                    inverted |= picker.display.pixel(x, y) == (text ^ lit);
            EXPECT_TRUE(inverted);
            // The corner where the box was drawn and captured is clear again.
            for (int x = 0; x <= 21; ++x)
                for (int y = 29; y <= 41; ++y)
                    ASSERT_EQ(picker.display.pixel(x, y), 0) << x << "," << y;
            // Ends the picker from inside the look, after the checks have seen its screen.
            picker.host.keys.push_back('3');
        });
        EXPECT_EQ(picker.run(), 3);
        EXPECT_EQ(picker.text_at(9, 20, 39), std::string(39, ' ')); // cleared on return
        EXPECT_EQ(picker.display.pixel(153, 62), 0);
    }
}

TEST(MonthPicker, BoxFollowsThePointerSidewaysAndStaysAtXZero) {
    for (const DisplayMode mode : {DisplayMode::Colour16, DisplayMode::TwoColour}) {
        Picker picker(mode);
        const int lit = mode == DisplayMode::Colour16 ? 14 : 1;
        // Each move is checked one poll later, once the picker has had a pass to redraw the box.
        // The heights 5 and 199 are far from the box's rows, which must not change.
        picker.mouse_at(1, 300, 5, 0);
        picker.look_at(2, [&] {
            EXPECT_TRUE(picker.box_at(296, lit));
            EXPECT_FALSE(picker.box_at(153, lit));
            EXPECT_EQ(picker.display.pixel(153, 62), 0);
        });
        picker.mouse_at(3, 0, 5, 0);
        picker.look_at(4, [&] { EXPECT_TRUE(picker.box_at(296, lit)); });
        picker.mouse_at(5, 600, 199, 0);
        picker.look_at(6, [&] {
            // 600 falls in December's wide band, and the box goes to that month's fixed place
            // instead of centring on the pointer.
            EXPECT_TRUE(picker.box_at(438, lit));
            EXPECT_FALSE(picker.box_at(296, lit));
            picker.host.keys.push_back('4');
        });
        EXPECT_EQ(picker.run(), 4);
    }
}

TEST(MonthPicker, Clicks) {
    struct Case {
        const char* what;
        int x_px;
        int y_px;
        std::int16_t buttons;
        std::int16_t month;
    };
    // The box starts on January, which is why a click at x 0 or 1 gives 1. The rows 0 and 199 show
    // that the height of a click doesn't matter.
    const Case cases[] = {
        {"click at x 0 takes the month under the box", 0, 100, 1, 1},
        {"click at x 1 likewise", 1, 100, 1, 1},
        {"a click at the top row", 400, 0, 1, 11},
        {"a click at the bottom row", 170, 199, 1, 2},
        {"button down at the start, far right", 639, 50, 1, 12},
        {"the right button takes nothing", 300, 100, 2, 9},
        {"both buttons take nothing", 300, 100, 3, 9},
    };
    for (const Case& c : cases) {
        Picker picker;
        picker.mouse_at(1, c.x_px, c.y_px, c.buttons);
        // Where a click is taken the picker has returned before poll 20 and this key is never
        // typed, so a 9 means that the buttons were ignored.
        picker.type_at(20, "9"); // ends the picker where no click was taken
        EXPECT_EQ(picker.run(), c.month) << c.what;
    }
}

TEST(MonthPicker, ClickOnAnEarlierMonthWhileTheBoxMovedThere) {
    Picker picker;
    picker.mouse_at(1, 400, 100, 0);
    // The click takes the month under the box, not one worked out afresh from the pointer: 400 had
    // put the box on November, and x 0 doesn't move it.
    picker.mouse_at(5, 0, 100, 1); // x 0 leaves the box on November
    EXPECT_EQ(picker.run(), 11);
}

TEST(MonthPicker, KeyAndClickInOnePassTakeTheLowerMonth) {
    Picker picker;
    // Set directly because the helpers would overwrite each other at the same poll. The pointer is
    // on February and the key is 5, then on July with key 2, so the lower month comes once from
    // the click and once from the key.
    picker.host.at_poll[1] = [&] {
        picker.driver.move_to(170, 100);
        picker.driver.set_buttons(1);
        picker.host.keys.push_back('5');
    };
    EXPECT_EQ(picker.run(), 2);
    Picker other;
    other.host.at_poll[1] = [&] {
        other.driver.move_to(300, 100);
        other.driver.set_buttons(1);
        other.host.keys.push_back('2');
    };
    EXPECT_EQ(other.run(), 2);
}

TEST(MonthPicker, TypedMonths) {
    struct Case {
        std::string first_key;
        std::string later_keys; // typed this many polls after the first key
        int later_after_polls;
        std::int16_t month;
    };
    // After a 1 the further keys are read with it as one number: "1E1" is 10, "1.0" is 1, while
    // 15, 1.5 and 101 match no month and give 0. Reading stops at what can't continue the number,
    // so "1a2" and "1 2" give 1. A 2 that comes 400 polls later still counts, one after 2000 is
    // too late.
    const Case cases[] = {
        {"2", "", 0, 2},   {"9", "", 0, 9},    {"1", "", 0, 1},     {"1", "0", 1, 10},
        {"1", "1", 1, 11}, {"1", "2", 1, 12},  {"1", "2", 400, 12}, {"1", "5", 1, 0},
        {"1", "\r", 1, 1}, {"1", ".5", 1, 0},  {"1", ".0", 1, 1},   {"1", "01", 1, 0},
        {"1", "a2", 1, 1}, {"1", "E1", 1, 10}, {"1", " 2", 1, 1},   {"1", "2", 2000, 1},
    };
    for (const Case& c : cases) {
        Picker picker;
        picker.type_at(1, c.first_key);
        // Without this test an empty text with a delay of 0 would replace the first key at poll 1,
        // and nothing would be typed.
        if (!c.later_keys.empty())
            picker.type_at(1 + c.later_after_polls, c.later_keys);
        EXPECT_EQ(picker.run(), c.month)
            << c.first_key << " then " << c.later_keys << " after " << c.later_after_polls;
    }
}

TEST(MonthPicker, KeysThatAreNoMonthAreIgnored) {
    // The length is given for the key that starts with a zero byte, as the string would otherwise
    // end before it.
    for (const std::string& key : {std::string("0"), std::string("a"), std::string("\r"),
                                   std::string("\0;", 2), std::string("-")}) {
        Picker picker;
        picker.type_at(1, key);
        picker.type_at(50, "7");
        EXPECT_EQ(picker.run(), 7) << "key code " << int(key[0]);
        // Shows that the picker was still waiting when the 7 came, so the first key neither ended
        // it nor left anything that joined with the 7.
        EXPECT_GE(picker.host.polls(), 50);
    }
}

// A lone 1 could still become 10, 11 or 12, so the picker waits for more, but it must give up by
// itself when no key follows.
TEST(MonthPicker, SecondDigitWindowEndsWithin2000Polls) {
    Picker picker;
    picker.type_at(1, "1");
    EXPECT_EQ(picker.run(), 1);
    EXPECT_LT(picker.host.polls(), 2000);
}

TEST(MonthPicker, DigitsTwoToNineEndAtOnce) {
    Picker picker;
    picker.type_at(1, "3");
    EXPECT_EQ(picker.run(), 3);
    // No two-digit month starts with 2 to 9, so there is nothing to wait for and the poll that
    // delivers the key is also the last.
    EXPECT_EQ(picker.host.polls(), 1);
}

} // namespace
} // namespace sm::tests
