/*
 * Finds the slot for a pointer position by walking the band starts, which must ascend, and moves
 * the bar with paired XOR puts.
 */
#include "shell/highlight_bar.h"

namespace sm::shell {

std::optional<std::size_t> slot_for_position(const Bands& bands, std::int16_t position) {
    const auto& starts = bands.band_starts;
    if (starts.empty())
        return std::nullopt;
    if (position < starts.front())
        return bands.kind == BandKind::Clamped ? std::optional<std::size_t>(0) : std::nullopt;
    if (bands.kind == BandKind::Bounded && position >= bands.bands_end)
        return std::nullopt;
    std::size_t slot = 0;
    // With starts 80, 88 and 96, position 90 passes 88 but not 96 and gives slot 1.
    while (slot + 1 < starts.size() && position >= starts[slot + 1])
        ++slot;
    return slot;
}

void move_bar(services::Screen& screen, std::span<const std::int16_t> image, BarPlace from,
              BarPlace to) {
    // XOR with the same image twice restores the pixels, so the bar must be showing at from;
    // otherwise this put draws a second one.
    screen.xor_put(from.x_px, from.y_px, image);
    screen.xor_put(to.x_px, to.y_px, image);
}

} // namespace sm::shell
