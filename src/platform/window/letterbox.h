// Where the 640x200 picture stands in the window: the 4:3 shape of a PC monitor
// (each pixel 2.4 times as tall as wide), as large as fits, centred between black
// bars, and the way back from a window position to a pixel of the picture.
#pragma once

namespace sm::platform::window {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// How the picture is fitted: Sharp, as large as the output allows; WholeMultiple,
// the largest whole multiple of 640x480 that fits (each source pixel then a whole
// number of output pixels wide), or as Sharp in an output smaller than 640x480.
enum class PictureFit { Sharp, WholeMultiple };

// The picture's rectangle in an output (the window's pixels) of the given size.
Rect picture_rect(Size output, PictureFit fit = PictureFit::Sharp);

struct PicturePosition {
    int x_px = 0;
    int y_px = 0;
    bool over_picture = false;
    bool operator==(const PicturePosition&) const = default;
};

// The picture pixel under a position in window coordinates, which may count
// differently from the output's pixels (a high-density display). A position over
// the bars, or outside the window, gives the nearest edge pixel.
PicturePosition window_to_picture(int window_x, int window_y, Size window, Size output,
                                  PictureFit fit = PictureFit::Sharp);

// The window's first size: 640x480 or a multiple of it in half steps, the largest
// that fits within nine tenths of the usable screen; on a smaller screen, the 4:3
// size that fits there.
Size initial_window_size(Size usable_screen);

} // namespace sm::platform::window
