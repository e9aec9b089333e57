/*
 * Scales in two passes, so that the mixing along a row is done once per source row, however many
 * output rows show it. set_output must run first, and again when the size or fit changes: it
 * computes the letterbox, one AxisSample per picture column and row, and the buffer between the
 * passes. draw then widens the source rows into that buffer and builds the output lines from it,
 * mixing two buffered rows where an edge falls.
 */
#include "platform/window/sharp_scaler.h"

#include "platform/virtual_display.h"

#include <algorithm>

namespace sm::platform::window {

namespace {

constexpr int source_width = VirtualDisplay::width_px;
constexpr int source_height = VirtualDisplay::height_px;

// Blends the three low bytes separately with weights that sum to 256, so the shift by 8 brings
// each back into 0 to 255: 0 and 255 at weight 128 give 127.
std::uint32_t mix(std::uint32_t first, std::uint32_t next, int next_weight) {
    if (next_weight == 0 || first == next)
        return first;
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((first >> shift) & 0xFF);
        const int b = static_cast<int>((next >> shift) & 0xFF);
        result |= static_cast<std::uint32_t>((a * (256 - next_weight) + b * next_weight) >> 8)
                  << shift;
    }
    return result;
}

} // namespace

std::vector<AxisSample> axis_samples(int source_length, int output_length) {
    std::vector<AxisSample> samples(static_cast<std::size_t>(std::max(output_length, 0)));
    // Output pixel o covers source positions [o, o + 1) * source_length / output_length;
    // in units of 1 / output_length its ends are whole numbers.
    const long long source = source_length;
    const long long output = output_length;
    for (long long o = 0; o < output; ++o) {
        // With 2 source pixels on 3 output pixels, o = 1 covers 2 to 4 and the edge lies at 3, so
        // half belongs to the next pixel and the weight is 128; the other two get 0.
        const long long start = o * source;
        const long long end = start + source;
        const long long first = start / output;
        const long long edge = (first + 1) * output;
        int weight = 0;
        // The last source pixel has no next one, so its weight stays 0.
        if (end > edge && first + 1 < source)
            weight = static_cast<int>(((end - edge) * 256 + source / 2) / source);
        samples[o] = {static_cast<int>(first), std::min(weight, 256)};
    }
    return samples;
}

void SharpScaler::set_output(Size output, PictureFit fit) {
    m_output = output;
    m_fit = fit;
    m_picture = picture_rect(output, fit);
    m_columns = axis_samples(source_width, m_picture.width);
    m_rows = axis_samples(source_height, m_picture.height);
    m_scaled_rows.assign(static_cast<std::size_t>(source_height) * m_picture.width, 0);
}

void SharpScaler::draw(std::span<const std::uint32_t> source, std::uint32_t* output,
                       int pitch_words) {
    const int width = m_picture.width;
    for (int y = 0; y < source_height; ++y) {
        const std::uint32_t* source_row =
            source.data() + static_cast<std::size_t>(y) * source_width;
        std::uint32_t* scaled = m_scaled_rows.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const AxisSample column = m_columns[x];
            const int next = std::min(column.first + 1, source_width - 1);
            scaled[x] = mix(source_row[column.first], source_row[next], column.next_weight);
        }
    }
    for (int y = 0; y < m_output.height; ++y) {
        // The pitch may exceed the output width; words past the width are left untouched.
        std::uint32_t* line = output + static_cast<std::size_t>(y) * pitch_words;
        const int picture_row = y - m_picture.y;
        if (picture_row < 0 || picture_row >= m_picture.height) {
            std::fill(line, line + m_output.width, 0);
            continue;
        }
        std::fill(line, line + m_picture.x, 0);
        std::fill(line + m_picture.x + width, line + m_output.width, 0);
        const AxisSample row = m_rows[picture_row];
        const int next_row = std::min(row.first + 1, source_height - 1);
        const std::uint32_t* upper =
            m_scaled_rows.data() + static_cast<std::size_t>(row.first) * width;
        const std::uint32_t* lower =
            m_scaled_rows.data() + static_cast<std::size_t>(next_row) * width;
        std::uint32_t* target = line + m_picture.x;
        // A line that lies within one source row needs no mixing, so the buffered row is copied as
        // it is.
        if (row.next_weight == 0) {
            std::copy(upper, upper + width, target);
            continue;
        }
        for (int x = 0; x < width; ++x)
            target[x] = mix(upper[x], lower[x], row.next_weight);
    }
}

} // namespace sm::platform::window
