// The program in a desktop window.
#include "app/composition.h"
#include "platform/sdl/window_backend.h"
#include "platform/virtual_display.h"

#include <cstdio>

int main() {
    using namespace sm;
    platform::VirtualDisplay display;
    auto opened = platform::sdl::WindowBackend::open(display);
    if (!opened.backend) {
        std::fprintf(stderr, "stridemetrica: %s\n", opened.error.c_str());
        return 1;
    }
    return app::run_program({display, *opened.backend, opened.backend->mouse()});
}
