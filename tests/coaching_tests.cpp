// The coaching screen: the pace table against its printed rows, the table key and
// the repeat times, the distance choice by key and by click, and the advice grid.
#include "screens/coaching/advice_screen.h"
#include "screens/coaching/coaching_advice.h"
#include "screens/coaching/distance_choice.h"
#include "screens/coaching/interval_times.h"
#include "test_host.h"
#include "test_pc.h"
#include "year_data/pace_table.h"
#include "year_data/table_key.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace sm::tests {
namespace {

using coaching::RaceDistance;
using platform::DisplayMode;

// A test machine with the bar image ready. The bar is drawn, captured and then cleared, in that
// order: the screen starts empty, and a pixel of colour 14 at x 60 later means that the code under
// test put the bar there.
struct Pc : TestPc {
    explicit Pc(bool pointer = true, DisplayMode mode = DisplayMode::Colour16)
        : TestPc(pointer ? Pointer::Present : Pointer::Absent) {
        program.colour_flag = mode == DisplayMode::Colour16 ? -1 : 0;
        screen.switch_mode(mode);
        // The bar image as the main menu captures it.
        screen.filled_box(60, 71, 560, 78, mode == DisplayMode::Colour16 ? 14 : 1);
        screen.capture(60, 71, 560, 78, program.bar_image);
        screen.clear();
    }
};

std::vector<coaching::PaceRow> read_fixture_rows() {
    std::ifstream file(STRIDEMETRICA_SOURCE_DIR "/tests/fixtures/pace_table.txt");
    // A function that returns a value cannot use ASSERT, so a missing file yields no rows and the
    // caller's size check stops the test.
    EXPECT_TRUE(file) << "tests/fixtures/pace_table.txt is missing";
    std::vector<coaching::PaceRow> rows;
    std::string line;
    while (std::getline(file, line)) {
        // Table rows hold only numbers between bars; the header has words, the rule dashes.
        if (line.empty() || line.find_first_not_of("| 0123456789") != std::string::npos)
            continue;
        // With the bars turned into blanks, stream extraction can split the row into its seven
        // numbers.
        for (char& c : line)
            if (c == '|')
                c = ' ';
        std::istringstream fields(line);
        coaching::PaceRow row{};
        fields >> row.ten_km_minutes >> row.interval_minutes >> row.interval_seconds >>
            row.even_minutes >> row.even_seconds >> row.easy_limit_minutes >>
            row.easy_limit_seconds;
        // A row with fewer than seven numbers fails here and shows its text, yet is still added,
        // so the rows after it keep their index.
        EXPECT_TRUE(fields) << line;
        rows.push_back(row);
    }
    return rows;
}

TEST(PaceTable, HoldsThePrintedRowsAndFindsEachByItsKey) {
    const auto expected = read_fixture_rows();
    // This has to stop the test, because the loop indexes pace_table by the fixture's row number.
    ASSERT_EQ(expected.size(), coaching::pace_row_count);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& want = expected[i];
        const auto& have = coaching::pace_table[i];
        EXPECT_EQ(std::tie(have.ten_km_minutes, have.interval_minutes, have.interval_seconds,
                           have.even_minutes, have.even_seconds, have.easy_limit_minutes,
                           have.easy_limit_seconds),
                  std::tie(want.ten_km_minutes, want.interval_minutes, want.interval_seconds,
                           want.even_minutes, want.even_seconds, want.easy_limit_minutes,
                           want.easy_limit_seconds))
            << "row " << i + 1;
        // Addresses are compared, not values: the lookup must return the table's own row and not
        // an equal copy.
        EXPECT_EQ(&coaching::pace_row_for(want.ten_km_minutes), &coaching::pace_table[i]);
    }
}

// Takes typed times through the conversion and the key. For 5 km, 19.75 becomes 40.5, a tie that
// goes to the even 40, while 20 becomes 41 exactly. For 10 km, 41.5 goes up to 42 and 40.5 down to
// 40. The huge times would not fit a 16-bit integer if they were rounded before the clamp, and
// 3.4e38 doubled leaves single precision, so it also tests the limit in ten_km_equivalent.
TEST(TableKey, RoundsHalvesToEvenAndClampsEveryTime) {
    struct Case {
        float typed;
        RaceDistance distance;
        std::int16_t key;
    };
    const auto five = RaceDistance::FiveKm;
    const auto ten = RaceDistance::TenKm;
    for (const Case& c : {
             Case{41.5f, ten, 42},
             Case{40.5f, ten, 40},
             Case{20, five, 41},
             Case{19.75f, five, 40},
             Case{26, ten, 27},
             Case{12, five, 27},
             Case{75, ten, 60},
             Case{0, ten, 27},
             Case{-5, five, 27},
             Case{1e30f, ten, 60},
             Case{-1e30f, ten, 27},
             Case{1e30f, five, 60},
             Case{-1e30f, five, 27},
             Case{3.4e38f, five, 60},
             Case{-3.4e38f, five, 27},
             Case{60.5f, ten, 60},
             Case{26.5f, ten, 27},
             Case{59.5f, ten, 60},
         }) {
        // A 10 km time goes to the key as typed; only a 5 km time is converted first.
        const float ten_km = c.distance == five ? coaching::ten_km_equivalent(c.typed) : c.typed;
        const std::int16_t key = coaching::table_key(ten_km);
        EXPECT_EQ(key, c.key) << c.typed << (c.distance == five ? " for 5 km" : " for 10 km");
        // The clamped key must also find a row of its own, so that no typed time can miss the
        // table.
        EXPECT_EQ(coaching::pace_row_for(key).ten_km_minutes, c.key);
    }
    // 19.75, its double and 40.5 are all exact in binary, so plain equality holds without a
    // tolerance.
    EXPECT_EQ(coaching::ten_km_equivalent(19.75f), 40.5f);
}

// The expected times are a half and a quarter of the row's mile pace, rounded to whole seconds
// with ties to even. For key 48, 7:07 is 427 seconds: the half is 213.5, or 3:33.5, which rounds
// to 3:34, and the quarter is 106.75, which gives 1:47.
TEST(IntervalTimes, HalfAndQuarterMileWithTheirCarries) {
    struct Case {
        std::int16_t key;
        coaching::RepeatTime half_mile;
        coaching::RepeatTime quarter_mile;
    };
    for (const Case& c : {
             Case{27, {2, 4}, {1, 2}},   // 4:08
             Case{40, {3, 0}, {1, 30}},  // 5:59: 59.5 seconds round to 60 and carry
             Case{48, {3, 34}, {1, 47}}, // 7:07
             Case{29, {2, 12}, {1, 6}},  // 4:25: 12.5 seconds round to the even 12
             Case{60, {4, 24}, {2, 12}}, // 8:47
         }) {
        const auto& row = coaching::pace_row_for(c.key);
        EXPECT_EQ(coaching::half_mile_time(row), c.half_mile) << c.key;
        EXPECT_EQ(coaching::quarter_mile_time(row), c.quarter_mile) << c.key;
    }
    // The cases above cover five keys; this sweep shows that no row of the table leaves 60 in the
    // seconds where a minute should have been carried.
    for (const auto& row : coaching::pace_table) {
        EXPECT_LT(coaching::half_mile_time(row).seconds, 60) << row.ten_km_minutes;
        EXPECT_LT(coaching::quarter_mile_time(row).seconds, 60) << row.ten_km_minutes;
    }
}

// The whole 25-row grid of the advice for one key, from its six lines with numbers.
struct AdviceCase {
    std::int16_t key;
    const char* easy_limit; // row 9, column 5
    const char* fastest;    // row 11, column 5
    const char* even_pace;  // row 9, column 31
    const char* interval;   // row 13, column 58
    const char* half_mile;  // row 19, column 68
    const char* quarter;    // row 21, column 68
};

// Builds the expected screen from blanks, so that a comparison of whole rows also catches text in
// places where nothing belongs.
std::array<std::string, 25> advice_grid(const AdviceCase& c) {
    std::array<std::string, 25> grid;
    grid.fill(std::string(80, ' '));
    // Rows and columns count from 1 as on the screen. The text replaces as many characters as it
    // has, which keeps each row 80 wide as long as the text ends by column 80.
    const auto put = [&](int row, int column, std::string_view text) {
        grid[row - 1].replace(column - 1, text.size(), text);
    };
    put(4, 5, "3-4 TIMES PER WEEK");
    put(7, 3, "Run three miles or more");
    put(8, 3, "at a pace no slower than");
    put(9, 5, c.easy_limit);
    put(10, 5, "but not as fast as");
    put(11, 5, c.fastest);
    put(4, 33, "1 TIME PER WEEK");
    put(7, 32, "Run 3 to 5 miles");
    put(8, 31, "at an even pace of");
    put(9, 31, c.even_pace);
    put(4, 60, "1 TIME PER WEEK");
    put(7, 57, "Run 3 to 6, 880 yard");
    put(8, 58, "(1/2 mi.) intervals");
    put(9, 66, "or");
    put(10, 57, "run 8 to 12, 440 yard");
    put(11, 58, "(1/4 mi.) intervals");
    put(12, 61, "at a pace of");
    put(13, 58, c.interval);
    put(14, 59, "and jog or walk");
    put(15, 56, "to recover your breath");
    put(16, 58, "between intervals.");
    put(18, 56, "(Run the 880's in:");
    put(19, 68, c.half_mile);
    put(20, 56, "(Run the 440's in:");
    put(21, 68, c.quarter);
    return grid;
}

// The fastest easy pace and the even pace show the same numbers in each case, but the first has
// one blank before "per mile" and a full stop after it. Seconds are not padded with a zero, so
// 4:08 appears as " 4 : 8".
constexpr std::array<AdviceCase, 5> advice_cases = {{
    {27, " 5 : 50  per mile", " 4 : 41 per mile.", " 4 : 41  per mile", " 4 : 8  per mile",
     " 2 : 4 )", " 1 : 2 )"},
    {40, " 8 : 29  per mile", " 6 : 50 per mile.", " 6 : 50  per mile", " 5 : 59  per mile",
     " 3 : 0 )", " 1 : 30 )"},
    {48, " 10 : 2  per mile", " 8 : 7 per mile.", " 8 : 7  per mile", " 7 : 7  per mile",
     " 3 : 34 )", " 1 : 47 )"},
    {29, " 6 : 15  per mile", " 5 : 2 per mile.", " 5 : 2  per mile", " 4 : 25  per mile",
     " 2 : 12 )", " 1 : 6 )"},
    {53, " 10 : 59  per mile", " 8 : 34 per mile.", " 8 : 34  per mile", " 7 : 49  per mile",
     " 3 : 54 )", " 1 : 57 )"},
}};

TEST(AdviceScreen, EveryLineAtItsRowAndColumn) {
    for (const AdviceCase& c : advice_cases) {
        Pc pc;
        // Text left from an earlier screen must be gone after the drawing; the expected rows have
        // no place for it.
        pc.screen.print("LEFT OVER", services::PrintEnd::Stay);
        coaching::draw_advice(pc.program, coaching::pace_row_for(c.key));
        const auto expected = advice_grid(c);
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(pc.row_text(row), expected[row - 1]) << "key " << c.key << ", row " << row;
    }
}

TEST(AdviceScreen, TwoDoubleFramesGreenInColourAndLitInTwoColours) {
    for (const DisplayMode mode : {DisplayMode::Colour16, DisplayMode::TwoColour}) {
        Pc pc(true, mode);
        // Any row would do here, as only the frames and the colours left behind are checked.
        coaching::draw_advice(pc.program, coaching::pace_table.front());
        const int frame = mode == DisplayMode::Colour16 ? 2 : 1;
        // The left frames' sides at x 10, 12, 210, 212; the right ones' at 424, 426, 629, 631.
        for (const int x : {10, 12, 210, 212, 424, 426, 629, 631})
            EXPECT_EQ(pc.display.pixel(x, 100), frame) << "x " << x;
        // The first four columns lie between the two lines of a double frame and must stay empty,
        // which a single thick line would fail. The last, 320, is in the unframed middle.
        for (const int x : {11, 211, 425, 630, 320})
            EXPECT_EQ(pc.display.pixel(x, 100), 0) << "x " << x;
        // These are the top and bottom edges, probed once within the left frame and once within
        // the right.
        for (const int y : {10, 180}) {
            EXPECT_EQ(pc.display.pixel(100, y), frame);
            EXPECT_EQ(pc.display.pixel(500, y), frame);
            EXPECT_EQ(pc.display.pixel(320, y), 0); // the middle column has no frame
        }
        // The colours that remain set after the drawing are checked in the 16-colour mode only.
        if (mode == DisplayMode::Colour16) {
            EXPECT_EQ(pc.display.foreground(), 7);
            EXPECT_EQ(pc.display.background(), 1);
        }
    }
}

// Rows 119 and 120 are the two sides of the boundary. The x values run from one edge of the screen
// to the other, to show that only the height of the click decides.
TEST(DistanceChoice, ALeftClickAboveRow120TakesFiveKmFrom120On10Km) {
    struct Case {
        int x;
        int y;
        RaceDistance distance;
    };
    for (const Case& c : {Case{320, 0, RaceDistance::FiveKm}, Case{0, 119, RaceDistance::FiveKm},
                          Case{639, 120, RaceDistance::TenKm}, Case{5, 199, RaceDistance::TenKm}}) {
        Pc pc;
        pc.driver.move_to(c.x, c.y);
        // The button is already down when the choice begins, so no key is needed to end it.
        pc.driver.set_buttons(1);
        EXPECT_EQ(coaching::choose_distance(pc.program), c.distance) << c.y;
        // The bar lies on the chosen line, and only there.
        const bool five = c.distance == RaceDistance::FiveKm;
        // Text row 15 starts at y 112 and row 16 at y 120, so these two pixels tell on which line
        // the bar lies.
        EXPECT_EQ(pc.display.pixel(60, 112), five ? 14 : 0) << c.y;
        EXPECT_EQ(pc.display.pixel(60, 120), five ? 0 : 14) << c.y;
        EXPECT_EQ(pc.program.bar_position, five ? 112 : 120);
    }
}

// Keys that are no choice must show the select line and leave the screen waiting for the next one.
// The pair 0, 72 is one extended key, and its second byte must not be left behind as a key of its
// own.
TEST(DistanceChoice, LettersInEitherCaseAndTheSelectLineForAnyOtherKey) {
    struct Case {
        bool pointer;
        std::int16_t buttons;
        std::vector<std::uint8_t> keys; // 0 starts an extended key
        RaceDistance distance;
        bool select_shown;
    };
    for (const Case& c : {
             Case{false, 0, {'A'}, RaceDistance::FiveKm, false},
             Case{false, 0, {'a'}, RaceDistance::FiveKm, false},
             Case{false, 0, {'B'}, RaceDistance::TenKm, false},
             Case{true, 0, {'b'}, RaceDistance::TenKm, false},
             Case{false, 0, {'x', 'b'}, RaceDistance::TenKm, true},
             Case{true, 0, {0, 72, 'a'}, RaceDistance::FiveKm, true},
             Case{true, 0, {'\r', 'B'}, RaceDistance::TenKm, true},
             // The right button, or both, choose nothing: the bar is on 5 km but B is taken.
             Case{true, 2, {'b'}, RaceDistance::TenKm, false},
             Case{true, 3, {'b'}, RaceDistance::TenKm, false},
         }) {
        Pc pc(c.pointer);
        // At y 50 the pointer is in the 5 km half, so the bar lies on that line even in the cases
        // where B is then typed.
        pc.driver.move_to(300, 50);
        pc.driver.set_buttons(c.buttons);
        // The keys are queued before the call, and the empty queue afterwards shows that the
        // choice took each of them, up to and including the letter.
        for (const std::uint8_t key : c.keys)
            pc.host.press(key);
        EXPECT_EQ(coaching::choose_distance(pc.program), c.distance);
        EXPECT_TRUE(pc.host.queue_empty());
        EXPECT_EQ(pc.row_text(14), c.select_shown
                                       ? "           SELECT A OR B" + std::string(56, ' ')
                                       : std::string(80, ' '));
        // Columns 20 to 59 hold the prompt; the rest of the row is left out of the comparison.
        EXPECT_EQ(pc.row_text(15).substr(19, 40), "IF TIME IS FOR A 5K,            TYPE `A'");
        EXPECT_EQ(pc.row_text(16).substr(19, 40), "IF TIME IS FOR A 10K,           TYPE `B'");
        // Without a pointer no bar is drawn, so the pixel keeps the background's 0.
        EXPECT_EQ(pc.display.pixel(60, 112), c.pointer ? 14 : 0);
    }
}

// Runs the whole screen on queued keys: the time, Enter, the distance letter and one more key for
// the wait at the end. The interval pace in row 13 then tells which table row was reached, for
// example 6:08 for 20 minutes over 5 km, which is key 41.
TEST(CoachingAdvice, FromTheTypedTimeToTheAdviceAndTheClosingWait) {
    struct Case {
        const char* typed;
        char distance_key;
        const char* interval; // the row's interval pace, as row 13 shows it
    };
    for (const Case& c : {
             Case{"20", 'a', " 6 : 8  per mile"},     // 5 km: 41
             Case{"19.75", 'A', " 5 : 59  per mile"}, // 5 km: 40.5, so 40
             Case{"41.5", 'b', " 6 : 16  per mile"},  // 42
             Case{"1E+30", 'B', " 8 : 47  per mile"}, // 60
             Case{"-1E+30", 'b', " 4 : 8  per mile"}, // 27
             Case{"3E+38", 'a', " 8 : 47  per mile"}, // twice it is beyond single precision
             Case{"-3E+38", 'a', " 4 : 8  per mile"},
         }) {
        Pc pc(false);
        pc.host.type(c.typed);
        pc.host.press('\r');
        pc.host.press(static_cast<std::uint8_t>(c.distance_key));
        pc.host.press(' '); // the closing wait
        coaching::coaching_advice(pc.program);
        // The last key must be gone too, which shows that the closing wait really read one.
        EXPECT_TRUE(pc.host.queue_empty());
        // The longest of these texts has 17 characters. Shorter ones are padded with blanks to
        // that width, so a stray character behind them fails the test.
        EXPECT_EQ(pc.row_text(13).substr(57, 17),
                  std::string(c.interval) + std::string(17 - std::string(c.interval).size(), ' '))
            << c.typed;
        EXPECT_EQ(pc.row_text(25),
                  std::string(49, ' ') + "TYPE ANY KEY TO CONTINUE" + std::string(7, ' '));
    }
}

} // namespace
} // namespace sm::tests
