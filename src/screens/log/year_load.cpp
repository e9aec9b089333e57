/*
 * Reads a year file run by run into the year table. After the prompt and the opening, each pass
 * tests for the end, then for room, then reads one run and stores it; the file is closed before
 * any notice about runs left over. Each file step runs under the file-error handler. If that opens
 * a new year instead, the load is given up and control passes to the run entry, never back to the
 * loop.
 */
#include "screens/log/year_load.h"

#include "screens/log/file_error_handler.h"
#include "screens/log/file_step_locations.h"
#include "screens/log/retried_step.h"
#include "screens/log/run_entry.h"
#include "screens/log/year_prompt.h"
#include "services/back_to_main_menu.h"
#include "services/closing_wait.h"
#include "year_data/file_services.h"
#include "year_data/table_fill.h"
#include "year_data/year_file_reader.h"

namespace sm::log {

namespace {

using services::PrintEnd;

// The handler created a new year: its first runs go straight into the new file,
// and the screen that started the load is left for the main menu.
[[noreturn]] void enter_new_year(Program& program) {
    // Returns once the user has finished entering runs; the exception then unwinds through
    // year_load and the screen that called it.
    run_entry_for_new_year(program);
    throw services::BackToMainMenu{};
}

void say_runs_left_over(Program& program) {
    auto& screen = program.screen;
    screen.locate(12, 20);
    screen.print("MORE THAN 365 RUNS IN FILE, FIRST 365 LOADED", PrintEnd::LineEnd);
    services::type_any_key_to_continue(program, 14, 20);
}

} // namespace

void year_load(Program& program) {
    FileErrorHandler handler(program, YearUse::Reading);
    auto& table = program.year_table;
    auto& files = program.file_system;

    table.year_file_name = year_prompt(program, YearUse::Reading);
    if (!run_retryable_step(
            location::load_open, [&] { year_data::open_for_reading(files, table.year_file_name); },
            handler))
        enter_new_year(program);

    // Printed after the opening, so it shows the name that worked, which may differ from the first
    // answer after a retry.
    program.screen.locate(10, 20);
    program.screen.print("ACCESSING FILE: " + table.year_file_name, PrintEnd::LineEnd);

    year_data::FileBytes bytes(files);
    year_data::YearFileReader reader(bytes);
    year_data::TableFill fill(table);
    bool runs_left_over = false;
    while (true) {
        bool at_end = false;
        // The step's own result is not passed on, so the answer comes out through the captured
        // flag.
        if (!run_retryable_step(
                location::load_end_of_data, [&] { at_end = reader.end_of_data(); }, handler))
            enter_new_year(program);
        if (at_end)
            break;
        // Tested after the end of the data: a file of exactly 365 runs ends quietly, and a 366th
        // run sets the flag.
        if (!fill.room()) {
            runs_left_over = true;
            break;
        }
        year_data::YearRun run;
        if (!run_retryable_step(
                location::load_read, [&] { run = reader.read_run(); }, handler))
            enter_new_year(program);
        // A step separate from the reading, so that a retry stores the same run instead of reading
        // the next one.
        if (!run_retryable_step(
                location::load_pace, [&] { fill.store(run); }, handler))
            enter_new_year(program);
    }
    if (!run_retryable_step(
            location::load_close, [&] { year_data::close_all(files); }, handler))
        enter_new_year(program);
    if (runs_left_over)
        say_runs_left_over(program);
}

} // namespace sm::log
