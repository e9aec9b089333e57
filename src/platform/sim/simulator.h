// The virtual PC driven by a script: display, keyboard, clock, pointer driver and
// the plan of file faults, with the script run before every input operation.
#pragma once

#include "platform/sim/faulty_file_calls.h"
#include "platform/sim/file_faults.h"
#include "platform/sim/script.h"
#include "platform/sim/script_runner.h"
#include "platform/sim/sim_host.h"
#include "platform/virtual_display.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace sm::platform::sim {

struct SimOptions {
    // The program's current directory, where expect-file looks.
    std::filesystem::path directory = ".";
    std::filesystem::path snap_directory = ".";
    bool pointer_installed = true;
    std::int16_t pointer_status = -1;
    DisplayOffer display_offer{};
    bool print_screen = false;
    std::int64_t max_polls = 10'000'000;
};

class Simulator {
  public:
    Simulator(const Script& script, const SimOptions& options, std::string script_name,
              std::ostream& errors);

    VirtualDisplay& display() { return m_display; }
    Host& host() { return m_host; }
    MouseDriver& pointer_driver() { return m_mouse; }
    FileCalls& file_calls() { return m_file_calls; }
    const std::filesystem::path& directory() const { return m_directory; }

    // Runs the program, which returns its exit status or throws ProgramEnd, until
    // it ends or the script stops it; returns the simulator's exit status.
    int run(const std::function<int()>& program);

  private:
    std::filesystem::path m_directory;
    VirtualDisplay m_display;
    std::deque<std::uint8_t> m_keys;
    FileFaults m_faults;
    FaultyFileCalls m_file_calls{m_faults};
    SimMouse m_mouse;
    SimHost m_host;
    ScriptRunner m_runner;
};

} // namespace sm::platform::sim
