/*
 * Turns the window state into one line of text and back, and keeps that line in a file. Reading is
 * strict: take_number and take_space eat the text from the front, and whatever doesn't fit the
 * format gives no state at all. Writing reports nothing to its caller.
 */
#include "platform/sdl/window_state.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

namespace sm::platform::sdl {

namespace {

// Takes the digits at the front and leaves the rest: "640 480" gives 640 and leaves " 480". A
// leading space or a number too large for int fails, and the text then stays as it was.
std::optional<int> take_number(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool take_space(std::string_view& text) {
    if (!text.starts_with(' '))
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::string format_window_state(const WindowState& state) {
    return std::to_string(state.size.width) + " " + std::to_string(state.size.height) +
           (state.shape == WindowShape::Fullscreen ? " fullscreen\n" : " windowed\n");
}

std::optional<WindowState> parse_window_state(std::string_view text) {
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    WindowState state;
    const auto width = take_number(text);
    if (!width || !take_space(text))
        return std::nullopt;
    const auto height = take_number(text);
    if (!height || !take_space(text))
        return std::nullopt;
    // The whole rest must match, so anything after the word makes the text invalid.
    if (text == "fullscreen")
        state.shape = WindowShape::Fullscreen;
    else if (text != "windowed")
        return std::nullopt;
    // The limits themselves are allowed. Negative numbers, which take_number accepts, end here.
    if (*width < 160 || *height < 120 || *width > 16384 || *height > 16384)
        return std::nullopt;
    state.size = {*width, *height};
    return state;
}

std::optional<WindowState> read_window_state(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input)
        return std::nullopt;
    const std::string text(std::istreambuf_iterator<char>(input), {});
    return parse_window_state(text);
}

void write_window_state(const std::filesystem::path& file, const WindowState& state) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Written aside and renamed, so a reader never sees half a line.
    const std::filesystem::path partial = file.string() + ".new";
    {
        // The enclosing block closes the stream before the file is renamed.
        std::ofstream output(partial, std::ios::binary | std::ios::trunc);
        output << format_window_state(state);
        if (!output)
            return;
    }
    std::filesystem::rename(partial, file, error);
}

} // namespace sm::platform::sdl
