/*
 * Takes runs from the keyboard and appends the confirmed ones to a year file that stays open
 * between runs. Each pass asks the questions, shows the review and then writes, repeats or leaves.
 * The write and the close go through the file-error handler; when it abandons a step it has opened
 * another year file, and the loop starts again with the questions below its prompt.
 */
#include "screens/log/run_entry.h"

#include "screens/log/entry_choices.h"
#include "screens/log/file_error_handler.h"
#include "screens/log/file_step_locations.h"
#include "screens/log/retried_step.h"
#include "screens/log/run_questions.h"
#include "screens/log/year_prompt.h"
#include "year_data/file_services.h"
#include "year_data/year_file_line.h"

namespace sm::log {

namespace {

// From the entry of one run to the end of the run entry, with the year file open.
void enter_runs(Program& program, FileErrorHandler& handler, QuestionsStart first) {
    auto& files = program.file_system;
    auto& table = program.year_table;
    QuestionsStart start = first;
    while (true) {
        enter_one_run(program, start);
        // AtCursor holds for one pass; later runs start on a cleared screen unless the handler
        // opens a new year again.
        start = QuestionsStart::ClearedScreen;
        show_review(program);
        const ReviewChoice review = review_choice(program);
        // Nothing has been written yet, so the six questions are just asked again with the file
        // still open.
        if (review == ReviewChoice::Incorrect)
            continue;
        if (review == ReviewChoice::Correct) {
            // Built outside the step, so a retry writes the same text.
            const std::string line = year_data::year_file_line(
                program.entry_values, year_data::year_characters(table.year_file_name));
            // GoOn: the handler opened a new year file, and the entry goes on there.
            if (!run_retryable_step(
                    location::entry_write, [&] { year_data::write_line(files, line); }, handler)) {
                start = QuestionsStart::AtCursor;
                continue;
            }
            if (next_choice(program) == NextChoice::AnotherEntry)
                continue;
        }
        // Reached by Cancel, which skips the write, and by Return after a write; both close the
        // file.
        if (!run_retryable_step(
                location::entry_close, [&] { year_data::close_all(files); }, handler)) {
            start = QuestionsStart::AtCursor;
            continue;
        }
        break;
    }
    // A count of 0 makes choose_month load the year again, so its report includes the runs just
    // added.
    table.record_counter = 0;
}

} // namespace

void run_entry(Program& program) {
    FileErrorHandler handler(program, YearUse::Writing);
    auto& table = program.year_table;
    table.year_file_name = year_prompt(program, YearUse::Writing);
    const bool opened = run_retryable_step(
        location::entry_open,
        [&] { year_data::open_for_appending(program.file_system, table.year_file_name); }, handler);
    // When the opening was abandoned, the handler has already opened the new year's file, so it is
    // not opened again here.
    enter_runs(program, handler, opened ? QuestionsStart::ClearedScreen : QuestionsStart::AtCursor);
}

void run_entry_for_new_year(Program& program) {
    FileErrorHandler handler(program, YearUse::Writing);
    enter_runs(program, handler, QuestionsStart::AtCursor);
}

} // namespace sm::log
