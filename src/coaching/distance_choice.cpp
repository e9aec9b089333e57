/*
 * Asks whether a time is for 5K or 10K, polling the keyboard and the pointer until one of them
 * answers. The bar's present and previous rows live in Program: draw_choice sets them,
 * follow_pointer moves the bar with the pointer, and choose_distance takes a click as the line the
 * bar is on.
 */
#include "coaching/distance_choice.h"

#include "shell/highlight_bar.h"
#include "shell/pointer.h"

#include <array>

namespace sm::coaching {

namespace {

using services::PrintEnd;

constexpr std::int16_t bar_x_px = 60;
// Text row 15 starts at pixel (15 - 1) * 8 = 112 and row 16 at 120, so these follow the rows used
// in draw_choice.
constexpr std::int16_t five_km_bar_px = 112;
constexpr std::int16_t ten_km_bar_px = 120;

constexpr std::array<std::int16_t, 2> bar_rows_px = {five_km_bar_px, ten_km_bar_px};
constexpr shell::Bands distance_bands{bar_rows_px, 128, shell::BandKind::Clamped};

void draw_choice(Program& program) {
    auto& screen = program.screen;
    screen.clear();
    screen.locate(15, 20);
    screen.print("IF TIME IS FOR A 5K,            TYPE `A'", PrintEnd::LineEnd);
    screen.locate(16, 20);
    screen.print("IF TIME IS FOR A 10K,           TYPE `B'", PrintEnd::LineEnd);
    if (program.pointer_usable()) {
        program.bar_position = five_km_bar_px;
        program.previous_bar_position = five_km_bar_px;
        // The image is not made here: bar_image must already hold a captured bar.
        screen.xor_put(bar_x_px, five_km_bar_px, program.bar_image);
    }
}

void follow_pointer(Program& program) {
    shell::read_pointer(program);
    const auto slot = shell::slot_for_position(distance_bands, program.pointer_words.vertical);
    // The slot is used without a test, which relies on the Clamped bands giving one for positions
    // outside both lines too.
    program.bar_position = bar_rows_px[*slot];
    if (program.bar_position != program.previous_bar_position)
        shell::move_bar(program.screen, program.bar_image,
                        {bar_x_px, program.previous_bar_position},
                        {bar_x_px, program.bar_position});
}

} // namespace

RaceDistance choose_distance(Program& program) {
    draw_choice(program);
    program.key_text.clear();
    while (true) {
        program.key_text = program.keyboard.poll();
        if (program.pointer_usable())
            follow_pointer(program);
        const std::string& key = program.key_text;
        // The button state comes from the reading follow_pointer has just made, so it counts only
        // when the pointer is usable.
        const bool left_button_alone =
            program.pointer_usable() && program.pointer_words.second == 1;
        if (key == "A" || key == "a" ||
            (program.bar_position == five_km_bar_px && left_button_alone))
            return RaceDistance::FiveKm;
        if (key == "B" || key == "b" ||
            (program.bar_position == ten_km_bar_px && left_button_alone))
            return RaceDistance::TenKm;
        if (!key.empty()) {
            program.screen.locate(14, 1);
            program.screen.print("           SELECT A OR B", PrintEnd::LineEnd);
            program.key_text.clear();
        }
        // Updated last, so that the next pass compares with the row where the bar now stands.
        program.previous_bar_position = program.bar_position;
    }
}

} // namespace sm::coaching
