// The shell's pieces that scripts cannot reach directly: the pointer call's
// copy-back rules, the wait for a key or a click, the bands of the highlight bar,
// and the general error handler around a failing screen.
#include "app/error_traps.h"
#include "numbers/runtime_error.h"
#include "platform/pointer_driver.h"
#include "platform/program_end.h"
#include "platform/virtual_display.h"
#include "screens/log/retried_step.h"
#include "services/highlight_bar.h"
#include "services/pointer.h"
#include "services/program.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace sm::tests {
namespace {

using platform::PointerRegisters;

// Thrown by a test to stop a program that is still waiting.
struct StillWaiting {};

// Counts the calls that reach the driver and passes them on unchanged, so a test can tell a call
// answered by the driver from one answered without it.
class RecordingDriver : public platform::MouseDriver {
  public:
    using MouseDriver::MouseDriver;
    int calls = 0;
    PointerRegisters interrupt(PointerRegisters in) override {
        ++calls;
        return MouseDriver::interrupt(in);
    }
};

struct Pc : BasicTestPc<RecordingDriver> {
    explicit Pc(bool driver_installed = true, std::int16_t status = -1)
        : BasicTestPc(Pointer::Absent,
                      driver_installed ? platform::DriverState::Installed
                                       : platform::DriverState::NotInstalled,
                      status) {
        // Makes the program's own flag agree with the driver: the given status, -1 by default,
        // when one is installed, and 0 when none is.
        program.pointer_present = driver_installed ? status : 0;
    }
};

TEST(PointerCall, ResetWithoutDriverAnswersStatusZeroAndLeavesTheOtherWords) {
    Pc pc(false);
    // The 7 must be replaced by -1, while 11 and 13 are there to show that the last two words are
    // left as they were.
    PointerRegisters words{0, 7, 11, 13};
    services::pointer_call(pc.driver, words);
    EXPECT_EQ(words.function, 0);
    EXPECT_EQ(words.second, -1);
    EXPECT_EQ(words.horizontal, 11);
    EXPECT_EQ(words.vertical, 13);
    EXPECT_EQ(pc.driver.calls, 0);
}

TEST(PointerCall, CopiesBackAfterResetAndReadOnly) {
    Pc pc;
    // Function 0 is the reset. It answers with the status and the number of buttons, and leaves
    // the pointer hidden at level -1.
    PointerRegisters words{0, 0, 5, 6};
    services::pointer_call(pc.driver, words);
    EXPECT_EQ(words.function, -1);
    EXPECT_EQ(words.second, 2); // buttons
    EXPECT_EQ(pc.driver.visibility_level(), -1);

    words = {4, 0, 62, 80};
    services::pointer_call(pc.driver, words);
    EXPECT_EQ(words.function, 4); // nothing written back
    // Function 3 reads the buttons and the position. It returns the 62 and 80 given to function 4
    // above, which proves that the move took effect although nothing was copied back then.
    words = {3, 99, 0, 0};
    pc.driver.set_buttons(1);
    services::pointer_call(pc.driver, words);
    EXPECT_EQ(words.second, 1);
    EXPECT_EQ(words.horizontal, 62);
    EXPECT_EQ(words.vertical, 80);

    // The program shows the pointer only right after hiding it, so it stays hidden.
    services::hide_pointer(pc.program);
    // The hide and the show cancel out: the level is -1 before the pair and -1 after it.
    services::show_pointer_at_bar(pc.program);
    EXPECT_EQ(pc.driver.visibility_level(), -1);
}

TEST(WaitForKeyOrClick, EndsOnAKeyOrTheLeftButtonAlone) {
    // The buttons word has one bit for each button: 1 is the left, 2 and 4 are others, and 3 is
    // the left held with another, which does not count. Without a pointer even the left button is
    // ignored.
    struct Case {
        bool pointer;
        std::int16_t buttons;
        bool ends_without_key;
    };
    for (const Case& c : {Case{true, 1, true}, Case{true, 2, false}, Case{true, 3, false},
                          Case{true, 4, false}, Case{false, 1, false}}) {
        Pc pc(c.pointer);
        pc.driver.set_buttons(c.buttons);
        int empty_polls = 0;
        // With no key ever coming, a wait that ignores the buttons would loop for ever. Throwing
        // at the third empty poll breaks out of it, and earlier polls leave it time to notice the
        // click.
        pc.host.on_empty_poll = [&] {
            if (++empty_polls == 3)
                throw StillWaiting{};
        };
        bool waited_on = false;
        try {
            services::wait_for_key_or_click(pc.program);
        } catch (const StillWaiting&) {
            waited_on = true;
        }
        EXPECT_EQ(!waited_on, c.ends_without_key)
            << "pointer " << c.pointer << ", buttons " << c.buttons;
    }
}

TEST(WaitForKeyOrClick, AKeyAlreadyWaitingEndsItAndIsConsumed) {
    for (const bool pointer : {true, false}) {
        Pc pc(pointer);
        // The codes 0 and 59 are one key. If the wait took just the 0, the 59 would remain and be
        // read as a key of its own.
        pc.host.keys = {0, 59, 'x'}; // an extended key is taken whole
        // An empty poll here would mean that the wait did not end at the key; the exception then
        // fails the test.
        pc.host.on_empty_poll = [] { throw StillWaiting{}; };
        services::wait_for_key_or_click(pc.program);
        ASSERT_EQ(pc.host.keys.size(), 1u);
        EXPECT_EQ(pc.host.keys.front(), 'x');
    }
}

TEST(HighlightBarBands, BoundedAndClamped) {
    // Each start opens a band that runs up to the next start, and 104 is the first position past
    // the last band. So 87 is still slot 0, 88 is slot 1 and 103 is slot 2. Outside 80 to 103 the
    // bounded kind gives no slot, and the clamped kind gives the nearest one.
    const std::array<std::int16_t, 3> starts = {80, 88, 96};
    const services::Bands bounded{starts, 104, services::BandKind::Bounded};
    const services::Bands clamped{starts, 104, services::BandKind::Clamped};
    struct Case {
        std::int16_t position;
        std::optional<std::size_t> bounded_slot;
        std::size_t clamped_slot;
    };
    for (const Case& c : {Case{0, {}, 0}, Case{79, {}, 0}, Case{80, 0, 0}, Case{87, 0, 0},
                          Case{88, 1, 1}, Case{103, 2, 2}, Case{104, {}, 2}, Case{199, {}, 2}}) {
        EXPECT_EQ(services::slot_for_position(bounded, c.position), c.bounded_slot) << c.position;
        EXPECT_EQ(services::slot_for_position(clamped, c.position), c.clamped_slot) << c.position;
    }
}

// Returns the 80 characters of a row with its blanks, so that a whole row can be compared.
std::string row_text(const platform::VirtualDisplay& display, int row) {
    std::string text;
    for (int column = 1; column <= platform::VirtualDisplay::columns; ++column)
        text += static_cast<char>(display.character_at(row, column));
    return text;
}

TEST(GeneralErrorHandler, ReportsWaitsAndEndsInTextModeWithStatusZero) {
    Pc pc;
    pc.screen.switch_mode(services::DisplayMode::Colour16);
    std::string row5;
    std::string row6;
    int empty_polls = 0;
    // The first empty poll comes when the handler has written its report and waits. The rows are
    // copied here because the handler goes to text mode before it ends, so they could not be read
    // afterwards. The next empty poll supplies the key that lets it finish.
    pc.host.on_empty_poll = [&] {
        if (++empty_polls == 1) {
            EXPECT_EQ(pc.display.mode(), services::DisplayMode::Colour16);
            row5 = row_text(pc.display, 5);
            row6 = row_text(pc.display, 6);
        } else {
            pc.host.keys.push_back(' ');
        }
    };
    // Leaves the cursor and some text in the middle of the screen before it fails, so the report
    // has to find its own place.
    const auto failing_screen = [](Program& program) {
        program.screen.locate(3, 3);
        program.screen.print("HALF DRAWN", services::PrintEnd::Stay);
        throw numbers::RuntimeError(numbers::ErrorCode::DivisionByZero);
    };
    try {
        app::run_under_general_handler(pc.program, 300, failing_screen);
        // The handler leaves by throwing ProgramEnd, so a plain return is a failure.
        FAIL() << "the general error handler returned";
    } catch (const platform::ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
    }
    // The code's number text from column 1, the location's from column 15.
    EXPECT_EQ(row5, " 11" + std::string(11, ' ') + " 300" + std::string(62, ' '));
    EXPECT_EQ(row6, "ERROR IN OPERATION, READ MANUAL" + std::string(49, ' '));
    EXPECT_EQ(pc.display.mode(), services::DisplayMode::Text);
    // Shows that the handler did wait: one poll to copy the rows, at least one more to bring the
    // key.
    EXPECT_GE(empty_polls, 2);
}

TEST(RetryableStep, CarriesOutTheHandlersDecision) {
    int attempts = 0;
    std::vector<std::int16_t> seen;
    // Fails on attempts 1 and 2 and succeeds on the third, so the handler is asked twice.
    const auto step = [&] {
        if (++attempts < 3)
            throw numbers::RuntimeError(numbers::ErrorCode::DiskNotReady);
    };
    const auto retry = [&](const numbers::RuntimeError& error) {
        // The error is thrown without a location; run_retryable_step fills in its first argument
        // before the handler sees it, which is why 42 is recorded twice.
        seen.push_back(error.location);
        return log::TrapDecision::Retry;
    };
    EXPECT_TRUE(log::run_retryable_step(42, step, retry));
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(seen, (std::vector<std::int16_t>{42, 42}));

    const auto failing = [] { throw numbers::RuntimeError(numbers::ErrorCode::DiskFull); };
    // The result tells whether the step was carried out: true after the retries above, false here,
    // where the handler chose to go on without it.
    EXPECT_FALSE(log::run_retryable_step(
        43, failing, [](const numbers::RuntimeError&) { return log::TrapDecision::GoOn; }));
    try {
        // HandOn lets the error out to the caller, with its code, 61, and the location 44 added.
        log::run_retryable_step(
            44, failing, [](const numbers::RuntimeError&) { return log::TrapDecision::HandOn; });
        FAIL();
    } catch (const numbers::RuntimeError& error) {
        EXPECT_EQ(error.code, 61);
        EXPECT_EQ(error.location, 44);
    }
}

} // namespace
} // namespace sm::tests
