// The simulator's script: how lines are read, and when each line lets the program
// go on, run against small polling loops that stand in for the program.
#include "platform/sim/script_parser.h"
#include "platform/sim/simulator.h"
#include "services/keyboard.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace sm::tests {
namespace {

using namespace platform::sim;

// Checks the script parser, then the simulator that carries a script out. The parser tests turn
// single lines or short scripts into commands and compare their fields. The holding tests run a
// SimRun, whose loops poll the keyboard and pointer as a program would and record what they saw.
// In these runs the clock moves on by one millisecond for each poll for a key code, so clock_ms
// tells at which poll a line let the program go on. The helper here records a test failure and
// returns an empty script when the text does not parse, so callers check the number of lines
// before they use one.
Script script_of(std::string_view text) {
    auto parsed = parse_script(text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<Script>(parsed);
}

// For a text with exactly one command, which must be one that queues keys; std::get throws for
// another kind. A text that failed to parse has no lines and gives an empty list, so the
// comparison fails instead of reading past the end.
std::vector<std::uint8_t> queued_codes(std::string_view line) {
    const Script script = script_of(line);
    if (script.lines.size() != 1)
        return {};
    return std::get<QueueKeys>(script.lines[0].command).codes;
}

TEST(SimScriptParser, KeysAndTypedText) {
    struct Case {
        std::string_view line;
        std::vector<std::uint8_t> codes;
    };
    // The key command takes separate words: single characters, names in either case, or a code
    // after #. Extended keys become a 0 and a second code, so F1 is 0, 59. The type command drops
    // just the one space after its name, so further spaces are typed, and the line command adds 13
    // at the end. A carriage return at the end of a line is ignored.
    const Case cases[] = {
        {"key x E 1 #", {'x', 'E', '1', '#'}},
        {"key ENTER ESC BACKSPACE TAB SPACE", {13, 27, 8, 9, 32}},
        {"key #0 #65 #255", {0, 65, 255}},
        {"key F1 F10 F11 F12", {0, 59, 0, 68, 0, 133, 0, 134}},
        {"key UP DOWN LEFT RIGHT", {0, 72, 0, 80, 0, 75, 0, 77}},
        {"key HOME END PGUP PGDN INS DEL", {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
        {"key é │", {130, 179}},
        {"  key enter", {13}},
        {"type  a b ", {' ', 'a', ' ', 'b', ' '}},
        {"type ½é", {171, 130}},
        {"line 5.2", {'5', '.', '2', 13}},
        {"line", {13}},
        {"key q\r", {'q'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(queued_codes(c.line), c.codes) << c.line;
}

TEST(SimScriptParser, QuotedTextEscapesAndUtf8) {
    // A raw string, so the parser and not the C++ compiler decodes the escapes. The last three
    // characters are UTF-8 in the script and become the display's codes 0xB3, 0xDD and 0x82.
    const Script script = script_of(R"(expect 1 1 "a\"b\\c\r\n\t\x41\xfF│▌é ")");
    ASSERT_EQ(script.lines.size(), 1u);
    const std::string expected = "a\"b\\c\r\n\tA\xff\xb3\xdd\x82 ";
    const std::string& codes = std::get<ExpectText>(script.lines[0].command).codes;
    EXPECT_EQ(codes, expected);

    // What a failure message shows reads back as the same codes.
    std::string every_code;
    // Codes 15 to 252 in steps of 3: control codes, plain characters and codes above 127. Eighty
    // of them are as many as fit from column 1, since text running past column 80 is refused.
    for (int code = 0; code < 80; ++code)
        every_code += static_cast<char>(code * 3 + 15);
    const Script again = script_of("expect 1 1 " + quoted_text(every_code));
    ASSERT_EQ(again.lines.size(), 1u);
    EXPECT_EQ(std::get<ExpectText>(again.lines[0].command).codes, every_code);
}

TEST(SimScriptParser, CommandFields) {
    const Script script = script_of("# a comment\n\n"
                                    "mouse 639 199\n"
                                    "mouse 0 0 3\n"
                                    "expect-file 89.DAT none\n"
                                    "expect-file 89.DAT \"T\\r\\n\"\n"
                                    "fail write 89.DAT ENOSPC\n"
                                    "fail open a/B.DAT EACCES 3\n"
                                    "expect-mode mono\n"
                                    "expect-pixel 639 199 15\n"
                                    "idle 2000\n"
                                    "snap menu-mono\n");
    ASSERT_EQ(script.lines.size(), 10u);
    EXPECT_EQ(script.lines[0].number, 3);
    const auto& pointer = std::get<MovePointer>(script.lines[0].command);
    EXPECT_EQ(pointer.x_px, 639);
    // The buttons may be left out and are then 0.
    EXPECT_EQ(pointer.buttons, 0);
    EXPECT_EQ(std::get<MovePointer>(script.lines[1].command).buttons, 3);
    // The word none means that the file must not exist and is kept as no value, which differs from
    // an empty quoted text, an existing file with nothing in it.
    EXPECT_FALSE(std::get<ExpectFile>(script.lines[2].command).bytes);
    EXPECT_EQ(std::get<ExpectFile>(script.lines[3].command).bytes, "T\r\n");
    const auto& full = std::get<InjectFault>(script.lines[4].command);
    EXPECT_EQ(full.operation, platform::sim::FileOperation::Write);
    EXPECT_EQ(full.error_number, ENOSPC);
    // Without a count the fault happens once.
    EXPECT_EQ(full.times, 1);
    const auto& denied = std::get<InjectFault>(script.lines[5].command);
    EXPECT_EQ(denied.name, "a/B.DAT");
    EXPECT_EQ(denied.error_number, EACCES);
    EXPECT_EQ(denied.times, 3);
    EXPECT_EQ(std::get<ExpectMode>(script.lines[6].command).mode, platform::DisplayMode::TwoColour);
    EXPECT_EQ(std::get<Idle>(script.lines[8].command).polls, 2000);
    EXPECT_EQ(std::get<Snap>(script.lines[9].command).name, "menu-mono");
}

TEST(SimScriptParser, BadLinesAreReportedWithTheirNumber) {
    // Among the less plain cases: text that would run past column 80, UTF-8 cut off in the middle
    // of a character, a character the display has no code for, a hexadecimal escape with one
    // digit, and a fault to happen 0 times.
    const std::string_view bad_lines[] = {
        "frobnicate",
        "key",
        "key FOO",
        "key ab",
        "key #256",
        "key ☃",
        "type caf\xc3",
        "mouse 1",
        "mouse 640 0",
        "mouse 0 200",
        "mouse 1 1 1 1",
        "idle",
        "idle -1",
        "wait now",
        "snap",
        "expect 26 1 \"x\"",
        "expect 1 0 \"x\"",
        "expect 1 80 \"ab\"",
        "expect 1 1 x",
        "expect 1 1 \"abc",
        "expect 1 1 \"\\q\"",
        "expect 1 1 \"\\x4\"",
        "expect 1 1 \"a\" b",
        "expect 1 1 \"\xe2\x82\"",
        "expect-pixel 0 0 16",
        "expect-mode colour",
        "expect-file 89.DAT",
        "expect-file 89.DAT nothing",
        "expect-end",
        "fail seek 89.DAT EIO",
        "fail open 89.DAT EFOO",
        "fail open 89.DAT EIO 0",
        "fail open",
    };
    for (const std::string_view line : bad_lines) {
        // Each bad line stands third, after a good command and a comment and before another good
        // command, so the number reported must be that of the script line and not of the command.
        const auto parsed = parse_script("key x\n# fine so far\n" + std::string(line) + "\nwait\n");
        const auto* error = std::get_if<ScriptError>(&parsed);
        ASSERT_NE(error, nullptr) << line;
        EXPECT_EQ(error->line, 3) << line;
        EXPECT_FALSE(error->message.empty());
    }
}

// What a stand-in program saw in one pass of its polling loop.
struct Pass {
    // Empty when the pass found no key.
    std::string key;
    std::int16_t buttons = 0;
    int x_px = 0;
    std::int64_t clock_ms = 0;
};

// The order decides whether a key and a button that arrive together show up in the same pass, so
// the tests choose it to suit the loop they imitate.
enum class Order { KeyThenPointer, PointerThenKey };

class SimRun {
  public:
    // The name test.sim is only for messages, which begin with it and the line number.
    explicit SimRun(std::string_view text, SimOptions options = {})
        : m_script(script_of(text)), simulator(m_script, options, "test.sim", errors) {}

    // Polls without pause, as the program's loops do, until the key q.
    int polling_loop(Order order) {
        // Records passes without a key as well, so their number shows how long a line held. The
        // loop returns only at q; in a script without q the simulator must stop it.
        while (true) {
            Pass pass;
            if (order == Order::PointerThenKey)
                read_pointer(pass);
            pass.key = keyboard.poll();
            if (order == Order::KeyThenPointer)
                read_pointer(pass);
            pass.clock_ms = simulator.host().milliseconds();
            passes.push_back(pass);
            if (pass.key == "q")
                return 0;
        }
    }

    // Polls only the keyboard; each key is printed in row 1 after the one before.
    int keyboard_loop(int status_at_q = 0) {
        int column = 1;
        while (true) {
            const std::string key = keyboard.poll();
            // Empty polls are not recorded, but they still move the clock on.
            if (key.empty())
                continue;
            passes.push_back({key, 0, 0, simulator.host().milliseconds()});
            // Only the first code of a key is printed, so an extended key such as F1 shows as code
            // 0 in its cell. Beyond column 80 keys are recorded but no longer printed.
            if (column <= 80)
                simulator.display().put_character(1, column++, static_cast<std::uint8_t>(key[0]));
            if (key == "q")
                return status_at_q;
        }
    }

    // Gives the exit status: the program's own if it came to its end as the script expects,
    // otherwise the one with which the simulator stopped it.
    int run(auto&& program) { return simulator.run(program); }

    std::ostringstream errors;
    std::vector<Pass> passes;

  private:
    void read_pointer(Pass& pass) {
        // Function 3 reads the pointer: the buttons come back in the second word, the position in
        // the last two.
        const auto words = simulator.pointer_driver().interrupt({3, 0, 0, 0});
        pass.buttons = words.second;
        pass.x_px = words.horizontal;
    }

    // The order of the members matters, as they are built from top to bottom: the simulator needs
    // the error stream and the script before it, and the keyboard needs the simulator's host.
    Script m_script;

  public:
    Simulator simulator;
    services::Keyboard keyboard{simulator.host()};
};

TEST(SimHolding, MouseHoldsUntilOneReadInTheNewState) {
    SimRun run("mouse 10 20 1\nmouse 30 40 2\nkey q\n");
    EXPECT_EQ(run.run([&] { return run.polling_loop(Order::KeyThenPointer); }), 0);
    // Each mouse line lasts until one read has seen it: one pass with the first state, one with
    // the second, one with q.
    ASSERT_EQ(run.passes.size(), 3u);
    EXPECT_EQ(run.passes[0].buttons, 1);
    EXPECT_EQ(run.passes[0].x_px, 10);
    EXPECT_EQ(run.passes[1].buttons, 2);
    EXPECT_EQ(run.passes[1].x_px, 30);
    EXPECT_EQ(run.passes[2].key, "q");
}

TEST(SimHolding, MouseLetsGoAfterTenEmptyPollsWhenThePointerIsNeverRead) {
    SimRun run("mouse 1 1 1\nkey q\n");
    EXPECT_EQ(run.run([&] { return run.keyboard_loop(); }), 0);
    ASSERT_EQ(run.passes.size(), 1u);
    // With no pointer read, the mouse line holds for ten empty polls, and the eleventh finds q.
    EXPECT_EQ(run.passes[0].clock_ms, 11);
}

TEST(SimHolding, KeyAndButtonWithNoHoldBetweenAreSeenInOnePass) {
    // At the start, in a loop that reads the pointer first (the title's wait).
    SimRun first("key q\nmouse 5 5 1\n");
    first.run([&] { return first.polling_loop(Order::PointerThenKey); });
    // One pass has both: the mouse line does not wait for the key to be taken, so the pointer read
    // before the key poll already sees the button.
    ASSERT_EQ(first.passes.size(), 1u);
    EXPECT_EQ(first.passes[0].buttons, 1);

    // After a hold, in a loop that polls the keyboard first (the menus).
    SimRun later("key a\nwait\nkey q\nmouse 5 5 1\n");
    later.run([&] { return later.polling_loop(Order::KeyThenPointer); });
    ASSERT_GE(later.passes.size(), 2u);
    EXPECT_EQ(later.passes.back().key, "q");
    EXPECT_EQ(later.passes.back().buttons, 1);
    // The pass before must still be without the button, so key and click arrive in the same pass
    // and not one early.
    EXPECT_EQ(later.passes[later.passes.size() - 2].buttons, 0);
}

TEST(SimHolding, IdleLetsThatManyKeyPollsPass) {
    for (const int polls : {0, 1, 5, 2000}) {
        SimRun run("key a\nidle " + std::to_string(polls) + "\nkey q\n");
        EXPECT_EQ(run.run([&] { return run.keyboard_loop(); }), 0);
        ASSERT_EQ(run.passes.size(), 2u);
        EXPECT_EQ(run.passes[0].clock_ms, 1);
        // The key comes with the last of the idle polls: 5 gives 1 + 5 = 6. For 0 it is still 2,
        // as the loop cannot find the next key before its next poll.
        EXPECT_EQ(run.passes[1].clock_ms, 1 + std::max(polls, 1)) << polls;
    }
}

TEST(SimHolding, WaitActsAtTheFirstPollThatFindsTheQueueEmpty) {
    SimRun run("key a F1 b\nexpect 1 1 \"a\\x00b\"\nkey q\n");
    EXPECT_EQ(run.run([&] { return run.keyboard_loop(); }), 0) << run.errors.str();
    ASSERT_EQ(run.passes.size(), 4u);
    // a, the two codes of F1, b: four polls; the fifth finds the queue empty.
    EXPECT_EQ(run.passes[2].clock_ms, 4);
    EXPECT_EQ(run.passes[3].key, "q");
    // That fifth poll carries out the check and still returns q, which the next line has queued,
    // so a check takes no poll of its own.
    EXPECT_EQ(run.passes[3].clock_ms, 5);

    // Pointer reads with the queue empty are not the program waiting for a key.
    SimRun reads("expect 1 1 \"x\"\nkey q\n");
    // Reads the pointer five times before x is on the screen. If those reads let the check run, it
    // would find a blank and the status would be 1.
    EXPECT_EQ(reads.run([&] {
        for (int i = 0; i < 5; ++i)
            reads.simulator.pointer_driver().interrupt({3, 0, 0, 0});
        reads.simulator.display().put_character(1, 1, 'x');
        return reads.keyboard_loop();
    }),
              0)
        << reads.errors.str();
}

TEST(SimHolding, FailedCheckStopsWithStatusOneNamingTheLine) {
    SimRun run("key a\n# the next line is line 3\nexpect 1 1 \"b\"\nkey q\n");
    EXPECT_EQ(run.run([&] { return run.keyboard_loop(); }), 1);
    // The message counts the comment line too, and shows both the text that was expected and the
    // text that was found.
    EXPECT_NE(run.errors.str().find("test.sim:3:"), std::string::npos) << run.errors.str();
    EXPECT_NE(run.errors.str().find("\"b\""), std::string::npos);
    EXPECT_NE(run.errors.str().find("\"a\""), std::string::npos);
}

TEST(SimHolding, ScriptRunningOutWhileTheProgramWaitsIsStatusThree) {
    SimRun run("key a\n");
    // The loop never sees q and would go on for ever; status 3 tells this stop from a failed
    // check, which is 1.
    EXPECT_EQ(run.run([&] { return run.keyboard_loop(); }), 3);
    ASSERT_EQ(run.passes.size(), 1u);
}

TEST(SimHolding, MaxPollsStopsWithStatusFour) {
    // The limit is reached halfway through the 100 idle polls, so q is never queued, and the clock
    // shows that exactly 50 polls were made.
    SimRun run("idle 100\nkey q\n", {.max_polls = 50});
    EXPECT_EQ(run.run([&] { return run.keyboard_loop(); }), 4);
    EXPECT_EQ(run.simulator.host().milliseconds(), 50);
}

TEST(SimHolding, TheEndAndWhatMayFollowIt) {
    struct Case {
        std::string_view script;
        // When false, the program goes on polling after q instead of ending.
        bool ends_at_q;
        int status;
        std::string_view message_line;
    };
    // The program's own status is 3. A script without expect-end accepts it, but a different
    // number, an expect-end while the program still runs, or one placed after an expect-file gives
    // status 1. After the end only checks of files may follow: a key or a wait left over fails and
    // is named by its line, while a mouse line still holding is let go.
    const Case cases[] = {
        {"key q\nexpect-end 3\n", true, 3, ""},
        {"key q\n", true, 3, ""},
        {"key q\nexpect-end 0\n", true, 1, ":2:"},
        {"key q\nexpect-end 3\n", false, 1, ":2:"},
        {"key q\nexpect-end 3\nkey x\n", true, 1, ":3:"},
        {"key q\nexpect-end 3\nexpect-file NO-SUCH.DAT none\n", true, 3, ""},
        {"key q\nexpect-end 3\nexpect-file NO-SUCH.DAT \"\"\n", true, 1, ":3:"},
        {"key q\nexpect-file NO-SUCH.DAT none\n", true, 3, ""},
        {"key q\nexpect-file NO-SUCH.DAT \"\"\n", true, 1, ":2:"},
        {"key q\nexpect-file NO-SUCH.DAT none\nexpect-end 3\n", true, 1, ":3:"},
        {"key q\nwait\n", true, 1, ":2:"},
        {"key q\nmouse 1 1 1\nexpect-end 3\n", true, 3, ""},
    };
    for (const Case& c : cases) {
        SimRun run(c.script, {.directory = ::testing::TempDir()});
        const int status = run.run([&] {
            run.keyboard_loop(3);
            if (!c.ends_at_q)
                run.keyboard_loop();
            return 3;
        });
        EXPECT_EQ(status, c.status) << c.script;
        // An empty text marks the cases that succeed, where no message is looked for.
        if (!c.message_line.empty()) {
            EXPECT_NE(run.errors.str().find(c.message_line), std::string::npos)
                << c.script << run.errors.str();
        }
    }
}

} // namespace
} // namespace sm::tests
