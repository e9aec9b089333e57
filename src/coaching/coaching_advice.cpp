/*
 * Reads a race time in minutes, asks whether it was for 5K or 10K, and draws the advice for the
 * matching pace row. The table is entered with a 10K time, so a 5K time is converted before the
 * key is made.
 */
#include "coaching/coaching_advice.h"

#include "coaching/advice_screen.h"
#include "coaching/distance_choice.h"
#include "coaching/pace_table.h"
#include "coaching/table_key.h"
#include "services/line_input.h"
#include "shell/closing_wait.h"

namespace sm::coaching {

void coaching_advice(Program& program) {
    auto& screen = program.screen;
    screen.clear();
    screen.locate(8, 1);
    float race_minutes = services::line_input_single(
        screen, program.keyboard,
        "ENTER YOUR LATEST 5K OR 10K TIME IN MINUTES (CAN INCLUDE DECIMALS) ",
        services::PromptForm::Plain);

    if (choose_distance(program) == RaceDistance::FiveKm)
        race_minutes = ten_km_equivalent(race_minutes);

    draw_advice(program, pace_row_for(table_key(race_minutes)));

    shell::closing_wait(program);
}

} // namespace sm::coaching
