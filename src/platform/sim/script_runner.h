// Carries out a script against the program: before each input operation of the
// program it runs script lines until one must hold, and it checks the end.
#pragma once

#include "platform/pointer_driver.h"
#include "platform/sim/file_faults.h"
#include "platform/sim/script.h"
#include "platform/virtual_display.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <ostream>
#include <string>

namespace sm::platform::sim {

// Thrown from inside an input operation to stop the program where it stands. It
// is none of the program's own exceptions, so no trap of the program catches it.
struct SimulationStop {
    int status = 0;
};

// The exit statuses of the simulator besides the program's own.
inline constexpr int failed_check_status = 1;
inline constexpr int bad_script_status = 2;
inline constexpr int ran_out_status = 3;
inline constexpr int max_polls_status = 4;

// What the script acts on.
struct ScriptMachine {
    VirtualDisplay& display;
    std::deque<std::uint8_t>& keys;
    MouseDriver& mouse;
    FileFaults& faults;
};

struct ScriptSettings {
    // Names the script in messages.
    std::string script_name = "script";
    std::filesystem::path directory = ".";
    std::filesystem::path snap_directory = ".";
    std::int64_t max_polls = 10'000'000;
};

class ScriptRunner {
  public:
    ScriptRunner(const Script& script, ScriptMachine machine, ScriptSettings settings,
                 std::ostream& errors);

    // Run before the operation; they may throw SimulationStop.
    void before_key_poll();
    void before_pointer_read();

    // The program has ended with this status: checks what is left of the script
    // and returns the simulator's exit status.
    int after_end(int program_status);

  private:
    enum class Input { KeyPoll, PointerRead };

    void before_input(Input input);
    // Carries out the line; true when it must hold.
    bool begin(const ScriptLine& line);
    // Whether the line that holds lets go at this input; a check acts here.
    bool released(const ScriptLine& line, Input input);
    void count(Input input);
    // Runs a check: on failure reports it and returns false.
    bool check(const ScriptLine& line);
    [[noreturn]] void stop_failed(const ScriptLine& line, const std::string& message);
    void report(const ScriptLine& line, const std::string& message);
    bool poll_finds_queue_empty(Input input) const;

    const Script& m_script;
    ScriptMachine m_machine;
    ScriptSettings m_settings;
    std::ostream& m_errors;

    // The line that holds, or the next one to carry out.
    std::size_t m_next = 0;
    bool m_holding = false;
    // What has passed since the holding line was reached.
    std::int64_t m_held_polls = 0;
    std::int64_t m_held_empty_polls = 0;
    std::int64_t m_held_reads = 0;

    std::int64_t m_polls = 0;
};

} // namespace sm::platform::sim
