// The program in a desktop window.
#include "app/composition.h"
#include "platform/sdl/window_backend.h"
#include "platform/virtual_display.h"
#include "programs/desktop_folders.h"
#include "programs/window_options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Exit status for a command line that cannot be used; folder and window failures return 1.
constexpr int usage_status = 2;

} // namespace

int main(int argc, char** argv) {
    using namespace sm;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto parsed = programs::parse_window_options(arguments);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "stridemetrica: %s\n", problem->c_str());
        return usage_status;
    }
    const programs::WindowOptions& options = std::get<programs::WindowOptions>(parsed);
    // Help and version return before a folder is made or a window opened; with both given, help
    // wins.
    if (options.help) {
        // A string_view need not end in a zero byte, so the length is passed along instead of
        // printing with %s.
        std::fwrite(programs::window_usage().data(), 1, programs::window_usage().size(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("stridemetrica %s\n", STRIDEMETRICA_VERSION);
        return 0;
    }

    // Stays empty when neither folder option is given, which leaves the year files in the current
    // folder.
    std::string folder;
    if (options.folder) {
        std::error_code error;
        if (!std::filesystem::is_directory(*options.folder, error)) {
            std::fprintf(stderr, "stridemetrica: --folder %s is not a folder\n",
                         options.folder->c_str());
            return 1;
        }
        // Made absolute now, so a later change of the current folder cannot redirect it.
        folder = std::filesystem::absolute(*options.folder, error).string();
    } else if (options.data_folder) {
        const std::filesystem::path data = programs::data_folder();
        if (auto failure = programs::prepare_data_folder(data, programs::sample_year_file())) {
            std::fprintf(stderr, "stridemetrica: %s\n", failure->c_str());
            return 1;
        }
        folder = data.string();
    }

    platform::sdl::WindowSettings settings;
    settings.shape = options.fullscreen ? platform::sdl::WindowShape::Fullscreen
                                        : platform::sdl::WindowShape::Windowed;
    settings.fit = options.fit;
    // Without a usable state or home folder, the state file setting keeps its default.
    if (const auto state =
            programs::state_folder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")))
        settings.state_file = *state / "window";
    // Passed as a function, so the xdg-user-dir command runs when the folder is asked for and not
    // at start-up.
    settings.screenshot_folder = [] { return programs::xdg_user_dir("PICTURES"); };

    platform::VirtualDisplay display(
        options.mono ? platform::DisplayOffer{.colour16 = false, .two_colour = true}
                     : platform::DisplayOffer{});
    // The display is declared before the backend opened on it, so it is destroyed after it.
    // settings is moved from here and must not be read again.
    auto opened = platform::sdl::WindowBackend::open(display, std::move(settings));
    if (!opened.backend) {
        std::fprintf(stderr, "stridemetrica: %s\n", opened.error.c_str());
        return 1;
    }
    return app::run_program(
        {display, *opened.backend, opened.backend->mouse(), platform::system_file_calls(), folder});
}
