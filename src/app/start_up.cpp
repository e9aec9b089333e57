#include "app/start_up.h"

#include "app/display_selection.h"
#include "app/error_traps.h"
#include "app/main_menu.h"
#include "app/title_screen.h"
#include "platform/program_end.h"
#include "services/closing_wait.h"
#include "services/pointer.h"

namespace sm::app {

namespace {

using services::PrintEnd;

// The location of an error raised by the main menu's own steps; each screen it
// runs reports at a location of its own.
constexpr std::int16_t main_menu_location = 1;

[[noreturn]] void no_graphics_trap(Program& program) {
    program.screen.clear();
    program.screen.locate(10, 1);
    program.screen.print("PROGRAM REQUIRES COLOR GRAPHICS COMPATIBLE ADAPTER", PrintEnd::LineEnd);
    services::wait_for_key_or_click(program);
    end_of_program(program);
}

[[noreturn]] void start_up(Program& program) {
    program.year_table.slot_count = 365;
    program.year_table.record_counter = 0;

    program.pointer_words.function = 0;
    services::pointer_call(program.pointer_driver, program.pointer_words);
    program.pointer_present = program.pointer_words.function;

    program.screen.clear();
    draw_banner(program);
    services::type_any_key_to_continue(program, 24, 50);

    try {
        select_display(program.screen, program.colour_flag);
    } catch (const NoGraphics&) {
        no_graphics_trap(program);
    }
    run_under_general_handler(program, main_menu_location, main_menu);
    end_of_program(program); // the menu never returns
}

// An error raised where no trap is armed (before the display selection, or in a
// trap's own steps) is reported in the general form, in text mode.
void report_unhandled(Program& program, const numbers::RuntimeError& error) {
    program.screen.switch_mode(services::DisplayMode::Text);
    print_error_report(program.screen, error);
}

} // namespace

int run_program(Program& program) {
    try {
        start_up(program);
    } catch (const platform::ProgramEnd& end) {
        return end.status;
    } catch (const numbers::RuntimeError& error) {
        report_unhandled(program, error);
    }
    return 0;
}

} // namespace sm::app
