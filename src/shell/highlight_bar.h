// The highlight bar of the menu-like screens: which slot a pointer position
// selects, and moving the bar by two XOR puts of its captured image.
#pragma once

#include "services/screen.h"

#include <cstdint>
#include <optional>
#include <span>

namespace sm::shell {

enum class BandKind {
    Bounded, // a position outside every band leaves the slot as it is
    Clamped, // before the first band: the first slot; from the last band on: the last slot
};

// Slot i is selected by the pointer positions from band_starts[i] up to the next
// band's start; the last band ends just before bands_end.
struct Bands {
    std::span<const std::int16_t> band_starts;
    std::int16_t bands_end;
    BandKind kind;
};

// The index of the slot that the pointer position selects, or nothing when it
// lies outside bounded bands.
std::optional<std::size_t> slot_for_position(const Bands& bands, std::int16_t position);

struct BarPlace {
    std::int16_t x_px;
    std::int16_t y_px;
};

// Erases the bar where it was and puts it where it goes now.
void move_bar(services::Screen& screen, std::span<const std::int16_t> image, BarPlace from,
              BarPlace to);

} // namespace sm::shell
