// The program in a desktop window.
#include "platform/sdl/window_backend.h"
#include "platform/virtual_display.h"
#include "program.h"
#include "services/keyboard.h"
#include "services/screen.h"
#include "shell/start_up.h"

#include <cstdio>

int main() {
    using namespace sm;
    platform::VirtualDisplay display;
    auto opened = platform::sdl::WindowBackend::open(display);
    if (!opened.backend) {
        std::fprintf(stderr, "stridemetrica: %s\n", opened.error.c_str());
        return 1;
    }
    services::Screen screen(display);
    services::Keyboard keyboard(*opened.backend);
    Program program(screen, keyboard, opened.backend->mouse());
    return shell::run_program(program);
}
