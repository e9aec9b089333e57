// The simulator's command line: its options, the script, and the whole run.
#pragma once

#include "platform/sim/simulator.h"

#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace sm::platform::sim {

struct CommandLine {
    SimOptions options;
    // "-" reads standard input.
    std::string script_path;
    bool help = false;
};

// The options and the script, or why they cannot be used.
std::variant<CommandLine, std::string>
parse_command_line(std::span<const std::string_view> arguments);

// Reads and parses the script, enters the directory and runs the program on the
// virtual PC; returns the simulator's exit status.
int run_command_line(std::span<const std::string_view> arguments,
                     const std::function<int(Simulator&)>& program, std::istream& input = std::cin,
                     std::ostream& output = std::cout, std::ostream& errors = std::cerr);

} // namespace sm::platform::sim
