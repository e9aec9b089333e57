#include "platform/window/letterbox.h"
#include "platform/window/sharp_scaler.h"

#include <gtest/gtest.h>

namespace sm::platform::window {
namespace {

TEST(Letterbox, PictureKeepsFourToThreeCentredBetweenBars) {
    EXPECT_EQ(picture_rect({1280, 960}), (Rect{0, 0, 1280, 960}));
    EXPECT_EQ(picture_rect({1200, 600}), (Rect{200, 0, 800, 600}));
    EXPECT_EQ(picture_rect({800, 1000}), (Rect{0, 200, 800, 600}));
    EXPECT_EQ(picture_rect({1001, 500}), (Rect{167, 0, 666, 500}));
    EXPECT_EQ(picture_rect({0, 0}), (Rect{}));
}

TEST(Letterbox, WholeMultipleFitTakesTheLargestMultipleOf640x480) {
    constexpr PictureFit whole = PictureFit::WholeMultiple;
    EXPECT_EQ(picture_rect({1280, 960}, whole), (Rect{0, 0, 1280, 960}));
    EXPECT_EQ(picture_rect({1279, 960}, whole), (Rect{319, 240, 640, 480}));
    EXPECT_EQ(picture_rect({2000, 1400}, whole), (Rect{360, 220, 1280, 960}));
    EXPECT_EQ(picture_rect({3840, 2160}, whole), (Rect{640, 120, 2560, 1920}));
    // Smaller than one multiple: as large as fits, like the sharp fit.
    EXPECT_EQ(picture_rect({600, 400}, whole), picture_rect({600, 400}));
    // The pointer is mapped through the same rectangle.
    EXPECT_EQ(window_to_picture(360, 220, {2000, 1400}, {2000, 1400}, whole),
              (PicturePosition{0, 0, true}));
    EXPECT_EQ(window_to_picture(359, 220, {2000, 1400}, {2000, 1400}, whole),
              (PicturePosition{0, 0, false}));
}

struct MappingCase {
    int window_x;
    int window_y;
    Size window;
    Size output;
    PicturePosition expected;
};

const MappingCase mapping_cases[] = {
    // 1280x960: the picture fills the window.
    {0, 0, {1280, 960}, {1280, 960}, {0, 0, true}},
    {1279, 959, {1280, 960}, {1280, 960}, {639, 199, true}},
    {640, 480, {1280, 960}, {1280, 960}, {320, 100, true}},
    {100, 700, {1280, 960}, {1280, 960}, {50, 145, true}},
    // Resized wide, 1200x600: bars left and right of an 800x600 picture at x 200.
    {199, 300, {1200, 600}, {1200, 600}, {0, 100, false}},
    {200, 0, {1200, 600}, {1200, 600}, {0, 0, true}},
    {999, 599, {1200, 600}, {1200, 600}, {639, 199, true}},
    {1000, 300, {1200, 600}, {1200, 600}, {639, 100, false}},
    // Resized tall, 800x1000: bars above and below an 800x600 picture at y 200.
    {400, 199, {800, 1000}, {800, 1000}, {320, 0, false}},
    {400, 200, {800, 1000}, {800, 1000}, {320, 0, true}},
    {400, 799, {800, 1000}, {800, 1000}, {320, 199, true}},
    {400, 999, {800, 1000}, {800, 1000}, {320, 199, false}},
    // Beyond the window's edge (a motion reported as the pointer leaves).
    {-3, -1, {1280, 960}, {1280, 960}, {0, 0, false}},
    {1400, 2000, {1280, 960}, {1280, 960}, {639, 199, false}},
    // A high-density display: the window counts half the output's pixels.
    {320, 240, {640, 480}, {1280, 960}, {320, 100, true}},
    {639, 479, {640, 480}, {1280, 960}, {639, 199, true}},
};

TEST(Letterbox, WindowPositionMapsToPicturePixel) {
    for (const MappingCase& c : mapping_cases)
        EXPECT_EQ(window_to_picture(c.window_x, c.window_y, c.window, c.output), c.expected)
            << c.window_x << "," << c.window_y << " in " << c.window.width << "x"
            << c.window.height;
}

TEST(Letterbox, FirstWindowFitsTheScreen) {
    EXPECT_EQ(initial_window_size({1920, 1080}), (Size{1280, 960}));
    EXPECT_EQ(initial_window_size({1280, 1024}), (Size{960, 720}));
    EXPECT_EQ(initial_window_size({3840, 2160}), (Size{2560, 1920}));
    EXPECT_EQ(initial_window_size({640, 480}), (Size{576, 432}));
}

TEST(SharpScaler, WholeScalesRepeatPixelsAndOnlyEdgesMix) {
    const auto double_width = axis_samples(640, 1280);
    for (int o = 0; o < 1280; ++o)
        ASSERT_EQ(double_width[o], (AxisSample{o / 2, 0})) << o;

    // 200 rows over 960: 4.8 output rows each. Row 0 covers 0-4.8: the output row
    // 4 is 80% row 0 and 20% row 1.
    const auto rows = axis_samples(200, 960);
    EXPECT_EQ(rows[3], (AxisSample{0, 0}));
    EXPECT_EQ(rows[4], (AxisSample{0, 51}));
    EXPECT_EQ(rows[5], (AxisSample{1, 0}));
    EXPECT_EQ(rows[959], (AxisSample{199, 0}));
}

TEST(SharpScaler, DrawsThePictureInItsLetterbox) {
    std::vector<std::uint32_t> source(640 * 200, 0x0000AA);
    source[0] = 0xFFFF55;               // top-left pixel yellow
    source[199 * 640 + 639] = 0xFFFFFF; // bottom-right pixel white
    SharpScaler scaler;
    scaler.set_output({1400, 960}); // 1280x960 picture with 60-pixel bars
    std::vector<std::uint32_t> output(1400 * 960, 0x123456);
    scaler.draw(source, output.data(), 1400);

    auto at = [&](int x, int y) { return output[static_cast<std::size_t>(y) * 1400 + x]; };
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_EQ(at(59, 959), 0u);
    EXPECT_EQ(at(1340, 0), 0u);
    EXPECT_EQ(at(60, 0), 0xFFFF55u);
    EXPECT_EQ(at(61, 3), 0xFFFF55u);
    EXPECT_EQ(at(62, 2), 0x0000AAu);
    // Output row 4 is 80% the yellow row, 20% the blue one below.
    EXPECT_EQ(at(60, 4), 0xCCCC65u);
    EXPECT_EQ(at(1339, 959), 0xFFFFFFu);
    EXPECT_EQ(at(700, 480), 0x0000AAu);
}

} // namespace
} // namespace sm::platform::window
