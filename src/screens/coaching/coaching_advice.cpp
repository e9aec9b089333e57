/*
 * Leads from a race time to the advice in fixed order: ask for the minutes, ask for the distance,
 * look up the pace row, draw it and wait.
 */
#include "screens/coaching/coaching_advice.h"

#include "screens/coaching/advice_screen.h"
#include "screens/coaching/distance_choice.h"
#include "services/closing_wait.h"
#include "services/line_input.h"
#include "year_data/pace_table.h"
#include "year_data/table_key.h"

namespace sm::coaching {

void coaching_advice(Program& program) {
    auto& screen = program.screen;
    screen.clear();
    screen.locate(8, 1);
    float race_minutes = services::line_input_single(
        screen, program.keyboard,
        "ENTER YOUR LATEST 5K OR 10K TIME IN MINUTES (CAN INCLUDE DECIMALS) ",
        services::PromptForm::Plain);

    // The table is looked up by 10 km time, so a 5 km time is converted first.
    if (choose_distance(program) == RaceDistance::FiveKm)
        race_minutes = ten_km_equivalent(race_minutes);

    draw_advice(program, pace_row_for(table_key(race_minutes)));

    services::closing_wait(program);
}

} // namespace sm::coaching
