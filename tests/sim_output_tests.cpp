// What the simulator writes: snaps as PNG and UTF-8 text, the screen at the stop,
// and its command line.
#include "platform/sim/command_line.h"
#include "platform/sim/snap.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace sm::tests {
namespace {

using namespace platform::sim;
using platform::DisplayMode;
using platform::VirtualDisplay;

// Checks what the simulator leaves behind by reading it back independently: PNG files through
// libpng, text files as raw bytes, and the command line through its exit status and streams. The
// helper here decodes a picture to packed RGB bytes, and returns an empty vector with the sizes
// untouched if the file cannot be read. The snap test draws known cells and pixels and looks for
// them in both files, and the command-line tests run small programs in place of the real one.
std::vector<std::uint8_t> read_png_rgb(const std::filesystem::path& path, int& width, int& height) {
    png_image image;
    // libpng's simplified interface needs the structure zeroed and its version set before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // Must be set before the buffer is sized: PNG_IMAGE_SIZE depends on the format, here three
    // bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return rgb;
}

// Works only for pictures 640 pixels wide with three bytes a pixel. For x 16, y 8 the index is (8
// * 640 + 16) * 3 = 15408; red ends up in the top byte, as in the display's own colour values.
std::uint32_t rgb_at(const std::vector<std::uint8_t>& rgb, int x, int y) {
    const std::size_t at = (std::size_t(y) * 640 + x) * 3;
    return (std::uint32_t(rgb[at]) << 16) | (std::uint32_t(rgb[at + 1]) << 8) | rgb[at + 2];
}

TEST(SimSnap, PictureShowsColoursAsShownAndTextIsTheGridInUtf8) {
    VirtualDisplay display;
    display.set_mode(DisplayMode::Colour16);
    display.set_background(1);
    display.set_foreground(14);
    display.put_character(1, 1, 'A');
    display.put_character(25, 80, 179);
    display.put_character(2, 3, 221);
    // This pixel lies in the cell of row 25, column 80, so it has to be set after the character
    // there, which replaces its whole cell.
    display.set_pixel(639, 199, 4);
    // Colour 1 looks the same as colour 0 on this background, so the picture must show the same
    // blue for both.
    display.set_pixel(10, 100, 1);

    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "sim-snap";
    std::filesystem::remove_all(folder);
    // The folder was just removed, so write_snap has to make both levels. No value means success;
    // otherwise it holds the error.
    ASSERT_EQ(write_snap(display, folder / "new", "menu"), std::nullopt);

    int width = 0;
    int height = 0;
    const auto rgb = read_png_rgb(folder / "new" / "menu.png", width, height);
    ASSERT_FALSE(rgb.empty());
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 200);
    EXPECT_EQ(rgb_at(rgb, 0, 199), 0x0000AAu); // colour 0 in the background colour
    EXPECT_EQ(rgb_at(rgb, 10, 100), 0x0000AAu);
    EXPECT_EQ(rgb_at(rgb, 639, 199), 0xAA0000u);
    // Row 2, column 3 begins at x = 2 * 8 = 16 and y = 8.
    EXPECT_EQ(rgb_at(rgb, 16, 8), 0xFFFF55u); // the left half block's first pixel

    std::ifstream text_file(folder / "new" / "menu.txt", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(text_file), {});
    EXPECT_EQ(text, text_grid_text(display));
    std::istringstream lines(text);
    std::vector<std::string> rows;
    for (std::string row; std::getline(lines, row);)
        rows.push_back(row);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], "A" + std::string(79, ' '));
    // The half block is three bytes in UTF-8 but one cell, so the row is 2 + 1 + 77 = 80 cells,
    // though longer in bytes.
    EXPECT_EQ(rows[1], "  ▌" + std::string(77, ' '));
    EXPECT_EQ(rows[24], std::string(79, ' ') + "│");

    display.set_mode(DisplayMode::TwoColour);
    display.set_pixel(0, 0, 9);
    ASSERT_EQ(write_snap(display, folder, "mono"), std::nullopt);
    const auto mono = read_png_rgb(folder / "mono.png", width, height);
    ASSERT_FALSE(mono.empty());
    // Colour 9 is not zero, so in two-colour mode the pixel is lit and comes out white; its
    // neighbour stays black.
    EXPECT_EQ(rgb_at(mono, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(mono, 1, 0), 0x000000u);
}

TEST(SimCommandLine, BadOptionsAreStatusTwo) {
    // No script, two scripts, an unknown option, values that are not allowed, and an option whose
    // value is missing. 40000 is a number, but too large for a 16-bit status.
    const std::vector<std::vector<std::string_view>> bad = {
        {},
        {"a.sim", "b.sim"},
        {"--bogus", "a.sim"},
        {"--display", "colour", "a.sim"},
        {"--pointer-status", "x", "a.sim"},
        {"--pointer-status", "40000", "a.sim"},
        {"--max-polls", "-1", "a.sim"},
        {"a.sim", "--dir"},
    };
    for (const auto& arguments : bad) {
        EXPECT_TRUE(std::holds_alternative<std::string>(parse_command_line(arguments)));
        std::ostringstream output;
        std::ostringstream errors;
        std::istringstream input;
        // The program given here would return 0, so a status of 2 can only come from the refused
        // command line.
        EXPECT_EQ(run_command_line(
                      arguments, [](Simulator&) { return 0; }, input, output, errors),
                  2);
    }

    // Gives each option once, with a lone dash as the script. The dash must be taken as the
    // script's name and not as an option.
    const std::vector<std::string_view> every = {
        "--dir", "d",         "--snap-dir", "s",        "--no-pointer", "--pointer-status",
        "0",     "--display", "mono",       "--screen", "--max-polls",  "99",
        "-"};
    const auto parsed = parse_command_line(every);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    const CommandLine& command_line = std::get<CommandLine>(parsed);
    EXPECT_EQ(command_line.script_path, "-");
    EXPECT_EQ(command_line.options.directory, "d");
    EXPECT_EQ(command_line.options.snap_directory, "s");
    EXPECT_FALSE(command_line.options.pointer_installed);
    EXPECT_EQ(command_line.options.pointer_status, 0);
    // Asking for mono takes the 16-colour mode out of the offer, so a program that tries it finds
    // it missing.
    EXPECT_FALSE(command_line.options.display_offer.colour16);
    EXPECT_TRUE(command_line.options.display_offer.two_colour);
    EXPECT_TRUE(command_line.options.print_screen);
    EXPECT_EQ(command_line.options.max_polls, 99);
}

TEST(SimCommandLine, ScriptFromStandardInputAndTheScreenAtTheStop) {
    // Prints H, waits for a key, prints I, then polls for ever. The last loop never ends by
    // itself: the simulator has to stop the program when the script runs out, which gives status
    // 3.
    const auto program = [](Simulator& pc) {
        pc.display().put_character(3, 2, 'H');
        while (!pc.host().poll_key_code()) {
        }
        pc.display().put_character(3, 3, 'I');
        while (true)
            pc.host().poll_key_code();
        return 0;
    };
    const std::vector<std::string_view> arguments = {"--screen", "-"};
    std::istringstream input("key x\nexpect 3 2 \"H\"\n");
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(run_command_line(arguments, program, input, output, errors), 3);
    std::istringstream lines(output.str());
    std::vector<std::string> rows;
    for (std::string row; std::getline(lines, row);)
        rows.push_back(row);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[2], " HI" + std::string(77, ' '));

    // A line that cannot be parsed: nothing runs, nothing is printed.
    std::istringstream bad_input("key x\nexpect 3 2 H\n");
    std::ostringstream bad_output;
    std::ostringstream bad_errors;
    bool ran = false;
    // The lambda sets the flag and then returns 0 through the comma operator, so the flag proves
    // whether the program was started.
    EXPECT_EQ(run_command_line(
                  arguments, [&](Simulator&) { return ran = true, 0; }, bad_input, bad_output,
                  bad_errors),
              2);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(bad_output.str().empty());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The second line fails because the expected text has no quotes.
    EXPECT_EQ(bad_errors.str().rfind("stdin:2:", 0), 0u) << bad_errors.str();
}

} // namespace
} // namespace sm::tests
