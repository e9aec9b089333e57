// stridemetrica-sim: the whole program on a virtual PC, driven by a script.
#include "platform/sim/command_line.h"
#include "program.h"
#include "services/keyboard.h"
#include "services/screen.h"
#include "shell/start_up.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return sm::platform::sim::run_command_line(arguments, [](sm::platform::sim::Simulator& pc) {
        sm::services::Screen screen(pc.display());
        sm::services::Keyboard keyboard(pc.host());
        sm::Program program(screen, keyboard, pc.pointer_driver());
        program.file_system.set_current_directory(pc.directory().string());
        program.file_system.set_faults(&pc.file_faults());
        return sm::shell::run_program(program);
    });
}
