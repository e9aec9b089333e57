/*
 * Fits a 4:3 rectangle into an output in whole numbers and takes window positions back through the
 * same rectangle. picture_rect is the shared base: window_to_picture inverts it, so a click
 * matches the pixel drawn there only if both get the same output and fit. initial_window_size
 * needs it just when nine tenths of the screen is less than 640x480.
 */
#include "platform/window/letterbox.h"

#include "platform/virtual_display.h"

#include <algorithm>

namespace sm::platform::window {

namespace {

// Division rounding toward minus infinity, for positions left of or above the picture.
int floor_divide(long long numerator, long long denominator) {
    // C++ division truncates toward zero, so -1 / 640 is 0; without the step down, a position just
    // left of the picture would count as column 0.
    long long quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0)))
        --quotient;
    return static_cast<int>(quotient);
}

} // namespace

Rect picture_rect(Size output, PictureFit fit) {
    if (output.width <= 0 || output.height <= 0)
        return {};
    if (fit == PictureFit::WholeMultiple) {
        const int multiple = std::min(output.width / 640, output.height / 480);
        if (multiple >= 1)
            return {(output.width - 640 * multiple) / 2, (output.height - 480 * multiple) / 2,
                    640 * multiple, 480 * multiple};
    }
    // Cross-multiplied test for an output at least as wide as 4:3: 1920x1080 gives 5760 >= 4320,
    // so the width becomes 1440 with 240 left over on each side.
    if (output.width * 3 >= output.height * 4) {
        const int width = output.height * 4 / 3;
        return {(output.width - width) / 2, 0, width, output.height};
    }
    const int height = output.width * 3 / 4;
    return {0, (output.height - height) / 2, output.width, height};
}

PicturePosition window_to_picture(int window_x, int window_y, Size window, Size output,
                                  PictureFit fit) {
    const Rect picture = picture_rect(output, fit);
    if (picture.width == 0 || window.width <= 0 || window.height <= 0)
        return {};
    const int output_x =
        floor_divide(static_cast<long long>(window_x) * output.width, window.width);
    const int output_y =
        floor_divide(static_cast<long long>(window_y) * output.height, window.height);
    const int x_px = floor_divide(
        static_cast<long long>(output_x - picture.x) * VirtualDisplay::width_px, picture.width);
    const int y_px = floor_divide(
        static_cast<long long>(output_y - picture.y) * VirtualDisplay::height_px, picture.height);
    // Decided before the clamp below, which would make a position on the bars look like one on the
    // picture.
    const bool over = x_px >= 0 && x_px < VirtualDisplay::width_px && y_px >= 0 &&
                      y_px < VirtualDisplay::height_px;
    return {std::clamp(x_px, 0, VirtualDisplay::width_px - 1),
            std::clamp(y_px, 0, VirtualDisplay::height_px - 1), over};
}

Size initial_window_size(Size usable_screen) {
    const int room_width = usable_screen.width * 9 / 10;
    const int room_height = usable_screen.height * 9 / 10;
    if (room_width < 640 || room_height < 480) {
        const Rect fit = picture_rect({std::max(room_width, 4), std::max(room_height, 3)});
        return {fit.width, fit.height};
    }
    // Counts units of 320x240, so 2 is 640x480. A 1920x1080 screen leaves 1728x972, which admits 4
    // units, 1280x960, but not 5.
    int halves = 2;
    while (320 * (halves + 1) <= room_width && 240 * (halves + 1) <= room_height)
        ++halves;
    return {320 * halves, 240 * halves};
}

} // namespace sm::platform::window
