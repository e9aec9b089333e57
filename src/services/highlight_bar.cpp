/*
 * Moves a highlight bar with the pointer and waits for a choice by key or click. select_by_bar
 * polls in a loop; each round follow_pointer turns the pointer's height into a slot and moves the
 * bar, then takes tests the choices. The state lives in Program: previous_bar_position must name
 * the place where the bar is drawn, since XOR puts erase it there. With a usable pointer, the bar
 * must therefore be on the screen before the loop starts.
 */
#include "services/highlight_bar.h"

#include "services/pointer.h"

namespace sm::services {

std::optional<std::size_t> slot_for_position(const Bands& bands, std::int16_t position) {
    const auto& starts = bands.band_starts;
    if (starts.empty())
        return std::nullopt;
    if (position < starts.front())
        return bands.kind == BandKind::Clamped ? std::optional<std::size_t>(0) : std::nullopt;
    if (bands.kind == BandKind::Bounded && position >= bands.bands_end)
        return std::nullopt;
    std::size_t slot = 0;
    // Stops at the last band whose start is not beyond the position, so the starts must ascend:
    // with 10, 20 and 30, position 25 gives slot 1, and 99 in clamped bands gives slot 2.
    while (slot + 1 < starts.size() && position >= starts[slot + 1])
        ++slot;
    return slot;
}

void move_bar(services::Screen& screen, std::span<const std::int16_t> image, BarPlace from,
              BarPlace to) {
    // The first put erases the bar only if it stands at that place; otherwise it would draw a
    // second one.
    screen.xor_put(from.x_px, from.y_px, image);
    screen.xor_put(to.x_px, to.y_px, image);
}

void put_bar_at_first_slot(Program& program, const BarSelection& selection) {
    if (!program.pointer_usable())
        return;
    program.bar_position = selection.slots_px.front();
    program.previous_bar_position = program.bar_position;
    program.screen.xor_put(selection.bar_x_px, program.bar_position, program.bar_image);
}

namespace {

void follow_pointer(Program& program, const BarSelection& selection) {
    read_pointer(program);
    // The band's index is used in slots_px, which needs an entry for each band. Outside bounded
    // bands the bar position stays as it was.
    if (const auto slot = slot_for_position(selection.bands, program.pointer_words.vertical))
        program.bar_position = selection.slots_px[*slot];
    if (program.bar_position == program.previous_bar_position)
        return;
    if (selection.hides_pointer)
        hide_pointer(program);
    move_bar(program.screen, program.bar_image, {selection.bar_x_px, program.previous_bar_position},
             {selection.bar_x_px, program.bar_position});
    if (selection.hides_pointer)
        show_pointer_at_bar(program);
}

// An extended key has two characters and so matches no letter. A click counts by where the bar is,
// not the pointer, so a click outside bounded bands still takes the bar's line.
bool takes(const Program& program, const BarChoice& choice) {
    const std::string& key = program.key_text;
    const bool typed = key.size() == 1 && choice.letters.find(key[0]) != std::string_view::npos;
    const bool clicked = program.pointer_usable() &&
                         program.pointer_words.second == left_button_alone &&
                         program.bar_position == choice.slot_px;
    return typed || clicked;
}

} // namespace

std::size_t select_by_bar(Program& program, const BarSelection& selection) {
    while (true) {
        program.key_text = program.keyboard.poll();
        if (program.pointer_usable())
            follow_pointer(program, selection);
        for (std::size_t index = 0; index < selection.choices.size(); ++index)
            if (takes(program, selection.choices[index]))
                return index;
        if (!program.key_text.empty() && selection.other_key) {
            selection.other_key(program);
            program.key_text.clear();
        }
        // The next round compares with this position and erases the bar there; left stale, it
        // would make follow_pointer move the bar again from a place it has already left.
        program.previous_bar_position = program.bar_position;
    }
}

} // namespace sm::services
