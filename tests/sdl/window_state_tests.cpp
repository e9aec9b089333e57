// The kept window state: its text both ways, the texts that are refused, and the file.
#include "platform/sdl/window_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace sm::platform::sdl {
namespace {

// Turns window states into one line of text and back, first in memory and then through a file. A
// state must survive the round trip unchanged, and text that differs from the exact form gives no
// value.
TEST(WindowState, TextBothWays) {
    const WindowState windowed{{1280, 960}, WindowShape::Windowed};
    const WindowState fullscreen{{800, 600}, WindowShape::Fullscreen};
    EXPECT_EQ(format_window_state(windowed), "1280 960 windowed\n");
    EXPECT_EQ(parse_window_state("1280 960 windowed\n"), windowed);
    EXPECT_EQ(parse_window_state(format_window_state(fullscreen)), fullscreen);
}

TEST(WindowState, RefusesWhatIsNotAState) {
    // Near misses: missing or unknown shape, wrong separator, sizes that are negative, too small
    // or too large, a doubled space and an extra word.
    for (const char* text : {"", "1280 960", "1280 960 maximised", "1280x960 windowed",
                             "-1280 960 windowed", "100 960 windowed", "1280 20000 windowed",
                             "1280  960 windowed", "1280 960 windowed extra"})
        EXPECT_FALSE(parse_window_state(text).has_value()) << text;
}

TEST(WindowState, KeptInAFileWhoseFolderIsMade) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("stridemetrica-state-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "stridemetrica" / "window";
    // A file that does not exist gives no value rather than an error.
    EXPECT_FALSE(read_window_state(file).has_value());
    // Neither folder level exists at this point, so the write has to make both.
    write_window_state(file, {{1920, 1440}, WindowShape::Fullscreen});
    EXPECT_EQ(read_window_state(file), (WindowState{{1920, 1440}, WindowShape::Fullscreen}));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace sm::platform::sdl
