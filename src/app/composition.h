// The one place that puts a backend's machine, the services and the program
// state together: the mains, the tests and the fuzz targets all start here.
#pragma once

#include "platform/file_calls.h"
#include "platform/host.h"
#include "platform/pointer_driver.h"
#include "platform/virtual_display.h"
#include "services/keyboard.h"
#include "services/program.h"
#include "services/screen.h"

#include <string>
#include <utility>

namespace sm::app {

// What a backend hands the program.
struct Machine {
    Machine(platform::VirtualDisplay& machine_display, platform::Host& machine_host,
            platform::PointerDriver& driver,
            platform::FileCalls& calls = platform::system_file_calls(),
            std::string year_directory = {})
        : display(machine_display), host(machine_host), pointer_driver(driver), file_calls(calls),
          directory(std::move(year_directory)) {}

    platform::VirtualDisplay& display;
    // The key queue and the clock.
    platform::Host& host;
    platform::PointerDriver& pointer_driver;
    platform::FileCalls& file_calls;
    // Where year-file names are taken from; empty: the process's own directory.
    std::string directory;
};

// The services and the program state over one machine, for as long as it lives.
class ProgramParts {
  public:
    explicit ProgramParts(const Machine& machine);
    ProgramParts(const ProgramParts&) = delete;
    ProgramParts& operator=(const ProgramParts&) = delete;

    Program& program() { return m_program; }
    services::Screen& screen() { return m_screen; }
    services::Keyboard& keyboard() { return m_keyboard; }

  private:
    services::Screen m_screen;
    services::Keyboard m_keyboard;
    Program m_program;
};

// The whole program on the machine, from its start-up to its end: its exit status.
int run_program(const Machine& machine);

} // namespace sm::app
