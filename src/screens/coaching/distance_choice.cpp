/*
 * Puts the question on screen and hands the choosing to the bar selection service, which
 * distance_selection describes. Slot order ties the parts together: 0 is the 5 km line and 1 the
 * 10 km line in the positions, the keys and the result. Changing one means changing all.
 */
#include "screens/coaching/distance_choice.h"

#include "services/highlight_bar.h"

#include <array>

namespace sm::coaching {

namespace {

using services::PrintEnd;

constexpr std::int16_t bar_x_px = 60;
// Pixel tops of text rows 15 and 16 at 8 pixels a row: 14 * 8 = 112 and 15 * 8 = 120. Moving a
// printed line means changing these too.
constexpr std::int16_t five_km_bar_px = 112;
constexpr std::int16_t ten_km_bar_px = 120;

constexpr std::array<std::int16_t, 2> bar_rows_px = {five_km_bar_px, ten_km_bar_px};
constexpr std::array<services::BarChoice, 2> distances = {
    {{five_km_bar_px, "Aa"}, {ten_km_bar_px, "Bb"}}};

void select_a_or_b(Program& program) {
    program.screen.locate(14, 1);
    program.screen.print("           SELECT A OR B", PrintEnd::LineEnd);
}

constexpr services::BarSelection distance_selection{
    bar_x_px,  bar_rows_px, {bar_rows_px, 128, services::BandKind::Clamped},
    distances, false,       select_a_or_b};

} // namespace

RaceDistance choose_distance(Program& program) {
    auto& screen = program.screen;
    screen.clear();
    screen.locate(15, 20);
    screen.print("IF TIME IS FOR A 5K,            TYPE `A'", PrintEnd::LineEnd);
    screen.locate(16, 20);
    screen.print("IF TIME IS FOR A 10K,           TYPE `B'", PrintEnd::LineEnd);
    services::put_bar_at_first_slot(program, distance_selection);
    // Drops earlier key text before the selection begins.
    program.key_text.clear();
    return services::select_by_bar(program, distance_selection) == 0 ? RaceDistance::FiveKm
                                                                     : RaceDistance::TenKm;
}

} // namespace sm::coaching
