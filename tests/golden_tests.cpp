// Golden screens: the whole program runs from its start over year-file fixtures
// with the keys (and pointer moves) of a case; its display, when it waits after
// the last input or when it ends, must equal tests/golden/NAME.txt (the text
// grid) and tests/golden/NAME.png (the picture). A failing case writes the
// actual files and a diff image into golden-diffs/ of the build folder.
// GOLDEN_UPDATE=1 rewrites the expected files instead of comparing them.
#include "app/composition.h"
#include "platform/file_calls.h"
#include "platform/pointer_driver.h"
#include "platform/sim/snap.h"
#include "platform/virtual_display.h"
#include "test_host.h"
#include "test_pc.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sm::tests {
namespace {

namespace fs = std::filesystem;
using platform::VirtualDisplay;

// Which display modes a screen is shown in: a graphics screen in both, a text
// screen once (under the 16-colour offer).
enum class Modes { Both, TextOnly };
enum class Offer { Colour16, TwoColour };
// Whether the program is expected to wait for input at the end of the case or to end.
enum class Stop { Waits, Ends };

// The pointer set to a position and buttons before the key poll of that number.
struct PointerEvent {
    int poll;
    int x_px;
    int y_px;
    std::int16_t buttons;
};

struct ScreenCase {
    std::string_view name;
    std::vector<std::string_view> fixtures;
    Modes modes;
    Pointer pointer;
    // Typed from the start of the program; "\r" is the Enter key.
    std::string_view keys;
    std::vector<PointerEvent> pointer_events = {};
    Stop stop = Stop::Waits;
    // Rows blanked before the comparison: text that differs from machine to
    // machine (the temporary directory's path, the free bytes of its disk).
    std::vector<int> machine_rows = {};
};

const std::vector<ScreenCase> screens = {
    {"title", {}, Modes::TextOnly, Pointer::Present, ""},
    {"main_menu", {}, Modes::Both, Pointer::Present, "x"},
    {"main_menu_no_pointer", {}, Modes::Both, Pointer::Absent, "x"},
    {"main_menu_year_loaded", {"87.DAT"}, Modes::Both, Pointer::Present, "xY87\r"},
    {"year_prompt", {}, Modes::Both, Pointer::Present, "xY"},
    {"run_entry", {}, Modes::Both, Pointer::Absent, "xA89\rT\r3\r15\r5.2\r"},
    {"review", {}, Modes::Both, Pointer::Absent, "xA89\rT\r3\r15\r5.2\r40\r30\r"},
    {"review_pointer_bar",
     {},
     Modes::Both,
     Pointer::Present,
     "xA89\rT\r3\r15\r5.2\r40\r30\r",
     {{100, 300, 199, 0}}},
    {"next_entry", {}, Modes::Both, Pointer::Absent, "xA89\rT\r3\r15\r5.2\r40\r30\rC"},
    {"year_not_found",
     {"68.DAT", "69.DAT", "ARCHIVE.DAT/80.DAT"},
     Modes::Both,
     Pointer::Present,
     "xY67\r",
     {},
     Stop::Waits,
     {13, 15}},
    {"month_picker", {"87.DAT"}, Modes::Both, Pointer::Present, "xG87\r"},
    {"month_prompt_no_pointer", {"87.DAT"}, Modes::Both, Pointer::Absent, "xG87\r"},
    {"month_graph", {"87.DAT"}, Modes::Both, Pointer::Present, "xG87\r5"},
    {"month_graph_one_run", {"89.DAT"}, Modes::Both, Pointer::Present, "xG89\r3"},
    {"month_graph_no_data", {"89.DAT"}, Modes::Both, Pointer::Present, "xG89\r4"},
    {"month_table", {"79.DAT"}, Modes::Both, Pointer::Absent, "xT79\r3\r"},
    {"year_graph", {"79.DAT"}, Modes::Both, Pointer::Absent, "xM79\r"},
    {"race_table", {"79.DAT"}, Modes::Both, Pointer::Absent, "xR79\r"},
    {"coaching_time_prompt", {}, Modes::Both, Pointer::Present, "xC"},
    {"coaching_distance_choice",
     {},
     Modes::Both,
     Pointer::Present,
     "xC19.75\r",
     {{100, 0, 199, 0}}},
    {"coaching_advice", {}, Modes::Both, Pointer::Absent, "xC1E+30\rb"},
    {"general_error", {"BADDAY.DAT"}, Modes::Both, Pointer::Present, "xYBADDAY\r"},
    {"end", {}, Modes::TextOnly, Pointer::Present, "xE", {}, Stop::Ends},
};

struct GoldenCase {
    const ScreenCase* screen;
    Offer offer;
    std::string name;
};

// The case's name stands for it in test listings (and so in CTest's names).
void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.name;
}

std::vector<GoldenCase> golden_cases() {
    std::vector<GoldenCase> cases;
    for (const ScreenCase& screen : screens) {
        const std::string name(screen.name);
        if (screen.modes == Modes::TextOnly) {
            cases.push_back({&screen, Offer::Colour16, name});
            continue;
        }
        cases.push_back({&screen, Offer::Colour16, name + "_colour16"});
        cases.push_back({&screen, Offer::TwoColour, name + "_two_colour"});
    }
    return cases;
}

// Ends the program's run where the case's screen is reached; none of the
// program's own handlers catches it.
struct ScreenReached {};

// A fresh folder with a short path, so that the screens showing the current
// directory fit their rows wherever the build lives; removed at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = "/tmp/sm-golden.XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        if (!m_path.empty())
            fs::remove_all(m_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return m_path; }

  private:
    fs::path m_path;
};

std::optional<std::string> file_bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

using Rgb = std::vector<png_byte>;

Rgb shown_rgb(const VirtualDisplay& display) {
    const auto palette = display.shown_palette();
    Rgb rgb;
    rgb.reserve(std::size_t(VirtualDisplay::width_px) * VirtualDisplay::height_px * 3);
    for (int y = 0; y < VirtualDisplay::height_px; ++y)
        for (int x = 0; x < VirtualDisplay::width_px; ++x) {
            const std::uint32_t colour = palette[display.pixel(x, y) & 15];
            rgb.push_back(static_cast<png_byte>(colour >> 16));
            rgb.push_back(static_cast<png_byte>(colour >> 8));
            rgb.push_back(static_cast<png_byte>(colour));
        }
    return rgb;
}

// The pixels of a 640x200 PNG as RGB, or nothing when it cannot be read as one.
std::optional<Rgb> read_rgb(const fs::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    if (image.width != VirtualDisplay::width_px || image.height != VirtualDisplay::height_px) {
        png_image_free(&image);
        return std::nullopt;
    }
    Rgb rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return std::nullopt;
    return rgb;
}

bool write_rgb(const fs::path& path, const Rgb& rgb) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = VirtualDisplay::width_px;
    image.height = VirtualDisplay::height_px;
    image.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(),
                                                 VirtualDisplay::width_px * 3, nullptr);
    png_image_free(&image);
    return written;
}

// The actual picture dimmed to a third, with every pixel that differs from the
// expected one in magenta; and how many differ.
std::pair<Rgb, int> diff_image(const Rgb& actual, const Rgb& expected) {
    Rgb diff(actual.size());
    int differing = 0;
    for (std::size_t at = 0; at < actual.size(); at += 3) {
        const bool same =
            std::equal(actual.begin() + at, actual.begin() + at + 3, expected.begin() + at);
        if (!same)
            ++differing;
        for (std::size_t channel = 0; channel < 3; ++channel)
            diff[at + channel] = same           ? static_cast<png_byte>(actual[at + channel] / 3)
                                 : channel == 1 ? 0
                                                : 255;
    }
    return {diff, differing};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The rows of the text grids that differ, each as expected and found.
std::string text_differences(const std::string& expected, const std::string& actual) {
    const auto expected_lines = lines_of(expected);
    const auto actual_lines = lines_of(actual);
    std::string report;
    for (std::size_t row = 0; row < std::max(expected_lines.size(), actual_lines.size()); ++row) {
        const std::string want = row < expected_lines.size() ? expected_lines[row] : "";
        const std::string found = row < actual_lines.size() ? actual_lines[row] : "";
        if (want != found)
            report += "  row " + std::to_string(row + 1) + " expected: \"" + want +
                      "\"\n         found:    \"" + found + "\"\n";
    }
    return report;
}

class GoldenScreen : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScreen, Matches) {
    const GoldenCase& golden = GetParam();
    const ScreenCase& screen = *golden.screen;

    ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty()) << "cannot make a temporary folder";
    const fs::path year_directory = scratch.path() / "year";
    const fs::path fixtures = fs::path(STRIDEMETRICA_SOURCE_DIR) / "tests" / "fixtures";
    fs::create_directories(year_directory);
    for (std::string_view fixture : screen.fixtures) {
        const fs::path target = year_directory / fixture;
        fs::create_directories(target.parent_path());
        fs::copy_file(fixtures / fixture, target);
    }

    // The simulator's --display mono offers the two-colour mode alone.
    VirtualDisplay display(golden.offer == Offer::Colour16
                               ? platform::DisplayOffer{}
                               : platform::DisplayOffer{.colour16 = false, .two_colour = true});
    TestHost host;
    platform::MouseDriver driver(screen.pointer == Pointer::Present
                                     ? platform::DriverState::Installed
                                     : platform::DriverState::NotInstalled,
                                 -1, 2);
    host.type(screen.keys);
    int last_event_poll = 0;
    for (const PointerEvent& event : screen.pointer_events) {
        host.at_poll[event.poll] = [&driver, event] {
            driver.move_to(event.x_px, event.y_px);
            driver.set_buttons(event.buttons);
        };
        last_event_poll = std::max(last_event_poll, event.poll);
    }
    host.on_empty_poll = [&] {
        if (host.polls() > last_event_poll)
            throw ScreenReached{};
    };

    Stop stop = Stop::Ends;
    try {
        app::run_program(
            {display, host, driver, platform::system_file_calls(), year_directory.string()});
    } catch (const ScreenReached&) {
        stop = Stop::Waits;
    }
    ASSERT_EQ(stop, screen.stop) << (stop == Stop::Ends
                                         ? "the program ended before its keys ran out"
                                         : "the program waits for input");
    ASSERT_TRUE(host.queue_empty());

    for (int row : screen.machine_rows)
        for (int column = 1; column <= VirtualDisplay::columns; ++column)
            display.put_character(row, column, ' ');

    const fs::path snap_folder = scratch.path() / "snap";
    ASSERT_EQ(platform::sim::write_snap(display, snap_folder, golden.name), std::nullopt);
    const fs::path actual_png = snap_folder / (golden.name + ".png");
    const fs::path actual_txt = snap_folder / (golden.name + ".txt");

    const fs::path golden_folder = fs::path(STRIDEMETRICA_SOURCE_DIR) / "tests" / "golden";
    const fs::path expected_png = golden_folder / (golden.name + ".png");
    const fs::path expected_txt = golden_folder / (golden.name + ".txt");
    if (const char* update = std::getenv("GOLDEN_UPDATE"); update && std::string(update) == "1") {
        fs::create_directories(golden_folder);
        fs::copy_file(actual_png, expected_png, fs::copy_options::overwrite_existing);
        fs::copy_file(actual_txt, expected_txt, fs::copy_options::overwrite_existing);
        return;
    }

    const std::string actual_text = platform::sim::text_grid_text(display);
    const std::optional<std::string> expected_text = file_bytes(expected_txt);
    const bool same_picture = file_bytes(actual_png) == file_bytes(expected_png);
    const fs::path diff_folder = fs::path(STRIDEMETRICA_BINARY_DIR) / "golden-diffs";
    if (same_picture && expected_text == actual_text) {
        // What an earlier failure of this case left there is out of date now.
        std::error_code error;
        for (const char* suffix : {".actual.png", ".actual.txt", ".diff.png"})
            fs::remove(diff_folder / (golden.name + suffix), error);
        return;
    }

    fs::create_directories(diff_folder);
    fs::copy_file(actual_png, diff_folder / (golden.name + ".actual.png"),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(actual_txt, diff_folder / (golden.name + ".actual.txt"),
                  fs::copy_options::overwrite_existing);
    std::string message = "screen " + golden.name + " differs from " + golden_folder.string() +
                          " (GOLDEN_UPDATE=1 rewrites it after a reviewed change)\n";
    if (!expected_text)
        message += "  no " + expected_txt.string() + "\n";
    else
        message += text_differences(*expected_text, actual_text);
    if (const auto expected_rgb = read_rgb(expected_png)) {
        const auto [diff, differing] = diff_image(shown_rgb(display), *expected_rgb);
        if (differing > 0) {
            const fs::path diff_png = diff_folder / (golden.name + ".diff.png");
            EXPECT_TRUE(write_rgb(diff_png, diff));
            message += "  " + std::to_string(differing) + " pixels differ: " + diff_png.string() +
                       " shows them in magenta\n";
        }
    } else {
        message += "  no readable " + expected_png.string() + "\n";
    }
    message += "  the actual screen: " + (diff_folder / (golden.name + ".actual.png")).string() +
               " and .actual.txt";
    ADD_FAILURE() << message;
}

INSTANTIATE_TEST_SUITE_P(golden, GoldenScreen, ::testing::ValuesIn(golden_cases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace sm::tests
