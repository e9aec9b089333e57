// Screenshot files: their names, and the picture in them scaled to 1280x960.
#include "platform/png/png_file.h"
#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

namespace sm::platform::sdl {
namespace {

// Saves one 640 by 200 picture twice with the same time, then reads the first file back. The two
// saves must give two different files, the second with a number in its name, and the image must
// come back at 1280 by 960 with the colour edge in the right column.
TEST(Screenshot, NamedByDateAndTimeAndNeverOverwritten) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so month 11 is December, shown as 12 in
    // the name.
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 25;
    time.tm_hour = 14;
    time.tm_min = 3;
    time.tm_sec = 22;
    EXPECT_EQ(screenshot_name(time), "stridemetrica-2026-12-25-14-03-22.png");

    // The process id keeps runs at the same time apart. The folder is removed and not made again
    // here, so write_screenshot has to create it.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("stridemetrica-shots-" + std::to_string(getpid())) / "Pictures";
    std::filesystem::remove_all(folder.parent_path());
    // Left half red, right half white: column 319 and 320 meet at x 640 of the shot.
    std::vector<std::uint32_t> picture(640 * 200);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = i % 640 < 320 ? 0xAA0000 : 0xFFFFFF;
    const auto first = write_screenshot(folder, picture, time);
    const auto second = write_screenshot(folder, picture, time);
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(first));
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(second));
    EXPECT_EQ(std::get<std::filesystem::path>(first).filename(), screenshot_name(time));
    EXPECT_EQ(std::get<std::filesystem::path>(second).filename(), screenshot_name(time, 2));

    const auto image = png::read_png(std::get<std::filesystem::path>(first));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 1280);
    EXPECT_EQ(image->height, 960);
    EXPECT_EQ(image->pixels[0], 0xAA0000u);
    // Each source column becomes two, so column 319 covers 638 and 639, and 320 begins at 640.
    EXPECT_EQ(image->pixels[639], 0xAA0000u);
    EXPECT_EQ(image->pixels[640], 0xFFFFFFu);
    EXPECT_EQ(image->pixels[959 * 1280 + 1279], 0xFFFFFFu);
    std::filesystem::remove_all(folder.parent_path());
}

} // namespace
} // namespace sm::platform::sdl
