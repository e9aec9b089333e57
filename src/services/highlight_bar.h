// The highlight bar of the menu-like screens: which slot a pointer position
// selects, moving the bar by two XOR puts of its captured image, and the polling
// loop that takes a choice by its letter or by a click on the bar's line.
#pragma once

#include "services/program.h"
#include "services/screen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sm::services {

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

struct BarChoice {
    // The bar position of the choice's line: a left click takes it while the bar is there.
    std::int16_t slot_px;
    // The keys that take it, one character each.
    std::string_view letters;
};

// A selection over the shared bar image, moving along the rows at bar_x_px.
struct BarSelection {
    std::int16_t bar_x_px;
    // The bar position for each band of the pointer's y.
    std::span<const std::int16_t> slots_px;
    Bands bands;
    // Tested in this order; the first taken wins.
    std::span<const BarChoice> choices;
    // The main menu hides the pointer while it moves the bar and shows it at the bar after.
    bool hides_pointer = false;
    // Runs for a key that takes no choice; the key text is then emptied.
    void (*other_key)(Program&) = nullptr;
};

// With a usable pointer, puts the bar image at the first slot and makes that the
// bar position and the previous one; without one, does nothing.
void put_bar_at_first_slot(Program& program, const BarSelection& selection);

// Polls the keyboard and the pointer, without pause, until a choice is taken;
// returns its index in the selection's choices. The bar is on the screen at the
// previous bar position when it starts (when a pointer is present).
std::size_t select_by_bar(Program& program, const BarSelection& selection);

} // namespace sm::services
