// stridemetrica-sim: the whole program on a virtual PC, driven by a script.
#include "app/composition.h"
#include "platform/sim/command_line.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return sm::platform::sim::run_command_line(arguments, [](sm::platform::sim::Simulator& pc) {
        return sm::app::run_program({pc.display(), pc.host(), pc.pointer_driver(), pc.file_calls(),
                                     pc.directory().string()});
    });
}
