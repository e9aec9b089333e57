/*
 * Draws the row of month numbers, then polls keyboard and pointer in a loop until a number or a
 * lone left button ends it. The pointer's x selects a band, the band selects a box position, and
 * the box position later stands for the month when a click decides. The result is left in the
 * program's selected month, with 0 for no match.
 */
#include "screens/reports/month_picker.h"

#include "numbers/number_text.h"
#include "numbers/numeric_value.h"
#include "platform/colours.h"
#include "services/highlight_bar.h"
#include "services/number_print.h"
#include "services/pointer.h"

#include <string>

namespace sm::reports {

namespace {

using services::PrintEnd;

constexpr std::int16_t box_row_px = 62;

// Pointer x from each band's start: the first band starts at 2, the last ends at 639.
constexpr std::array<std::int16_t, 12> band_starts = {2,   165, 189, 213, 237, 261,
                                                      285, 309, 333, 357, 381, 405};
// These bands split the pointer's range and differ from month_slots, which holds where the box is
// drawn; the two arrays are linked by index alone and must keep the same month order.
constexpr services::Bands month_bands{band_starts, 640, services::BandKind::Bounded};

void draw_picker(Program& program, std::span<std::int16_t> box_image) {
    auto& screen = program.screen;
    screen.locate(7, 30);
    screen.print("MONTH TO BE GRAPHED", PrintEnd::LineEnd);
    screen.locate(9, 20);
    for (std::int16_t month = 1; month <= 12; ++month)
        services::print_number(screen, month, PrintEnd::Stay);
    // The box is drawn once in a free corner to capture its image, then erased there.
    screen.filled_box(1, 30, 20, 40, platform::colour::yellow);
    screen.capture(1, 30, 20, 40, box_image);
    // Putting the image by XOR onto its own copy blanks the corner; the next put shows it on
    // January, matching the starting box_position.
    screen.xor_put(1, 30, box_image);
    screen.xor_put(month_slots[0], box_row_px, box_image);
}

} // namespace

std::optional<std::int16_t> month_for_pointer_x(std::int16_t x_px) {
    if (const auto slot = services::slot_for_position(month_bands, x_px))
        return static_cast<std::int16_t>(*slot + 1);
    return std::nullopt;
}

// Typed value and click are tested together month by month, so the lower month wins when they
// differ: 5 typed during a click with the box on March gives 3.
std::int16_t decide_month(double typed_value, std::int16_t box_position, std::int16_t buttons) {
    for (std::int16_t month = 1; month <= 12; ++month) {
        const bool clicked =
            box_position == month_slots[month - 1] && buttons == services::left_button_alone;
        if (typed_value == month || clicked)
            return month;
    }
    return 0;
}

void month_picker(Program& program) {
    std::array<std::int16_t, services::box_image_words> box_image{};
    draw_picker(program, box_image);

    std::int16_t box_position = month_slots[0];
    std::int16_t previous_box_position = month_slots[0];
    platform::PointerRegisters pointer_words{};
    std::string key_text;
    program.selected_month = 0;

    while (true) {
        // Each pass replaces the key text, so a key that does not end the loop is forgotten.
        key_text = program.keyboard.poll();
        pointer_words.function = 3;
        services::pointer_call(program.pointer_driver, pointer_words);
        // Outside the bands the box keeps its last position, and a click there still chooses that
        // month.
        if (const auto month = month_for_pointer_x(pointer_words.horizontal))
            box_position = month_slots[*month - 1];
        // The bar is moved on a change of position alone, so a resting pointer causes no
        // redrawing.
        if (box_position != previous_box_position)
            services::move_bar(program.screen, box_image, {previous_box_position, box_row_px},
                               {box_position, box_row_px});
        previous_box_position = box_position;
        const double typed = numbers::numeric_value(key_text);
        if ((typed > 0 && typed < 13) || pointer_words.second == services::left_button_alone)
            break;
    }

    if (numbers::numeric_value(key_text) == 1) {
        const std::int64_t window_start_ms = program.clock.milliseconds();
        // The window runs its full length even after a second digit arrives. Keys are appended, so
        // 1 then 2 reads as 12, while 1 then 5 reads as 15 and matches no typed month.
        while (program.clock.milliseconds() - window_start_ms < second_digit_window_ms)
            key_text += program.keyboard.poll();
    }

    // The button state is the one from the loop's last pointer call; it is not read again after
    // the digit window.
    program.selected_month =
        decide_month(numbers::numeric_value(key_text), box_position, pointer_words.second);
    program.screen.clear();
}

} // namespace sm::reports
