/*
 * Tries the 16-colour mode, then the two-colour mode. A refused switch arrives as a RuntimeError,
 * which moves the choice on; a second refusal becomes NoGraphics, with the flag left at 0.
 */
#include "app/display_selection.h"

#include "numbers/runtime_error.h"
#include "services/screen.h"

namespace sm::app {

void select_display(services::Screen& screen, std::int16_t& colour_flag) {
    colour_flag = -1;
    try { // the colour fallback trap
        screen.switch_mode(services::DisplayMode::Colour16);
    } catch (const numbers::RuntimeError&) {
        colour_flag = 0;
    }
    if (colour_flag == -1)
        return;
    try { // the no-graphics trap
        screen.switch_mode(services::DisplayMode::TwoColour);
    } catch (const numbers::RuntimeError&) {
        throw NoGraphics{};
    }
}

} // namespace sm::app
