// Scales the 640x200 picture into its letterbox with sharp pixels: each output
// pixel shows the source pixel it lies on, and only an output pixel that a source
// pixel's edge crosses mixes the two neighbours by how much of each it covers. So
// every source pixel looks as wide and as tall as its neighbours at any window size,
// without the blur of a plain smooth scaling.
#pragma once

#include "platform/window/letterbox.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sm::platform::window {

// What one output pixel shows along one axis: source pixel `first`, mixed with the
// next one by `next_weight` out of 256.
struct AxisSample {
    int first = 0;
    int next_weight = 0;
    bool operator==(const AxisSample&) const = default;
};

std::vector<AxisSample> axis_samples(int source_length, int output_length);

class SharpScaler {
  public:
    // Prepares for an output of the given size; the picture goes into its letterbox.
    void set_output(Size output, PictureFit fit = PictureFit::Sharp);
    Size output() const { return m_output; }
    PictureFit fit() const { return m_fit; }
    Rect picture() const { return m_picture; }

    // Draws the source picture (0xRRGGBB, 640x200, row by row) into the output,
    // 0x00RRGGBB words with the given pitch in words; the bars become black.
    void draw(std::span<const std::uint32_t> source, std::uint32_t* output, int pitch_words);

  private:
    Size m_output;
    PictureFit m_fit = PictureFit::Sharp;
    Rect m_picture;
    std::vector<AxisSample> m_columns;
    std::vector<AxisSample> m_rows;
    std::vector<std::uint32_t> m_scaled_rows; // each source row scaled to the picture's width
};

} // namespace sm::platform::window
