/*
 * Recovers from three file errors by talking to the user and tells run_retryable_step how to go
 * on. A recovery that asks for a year stores the new name in the year table, where the opening
 * steps read it afresh on each attempt, so Retry opens the new file. GoOn means that a file is
 * already open for appending and the failed step is dropped. Quitting leaves by an exception
 * instead of a decision.
 */
#include "screens/log/file_error_handler.h"

#include "platform/program_end.h"
#include "screens/log/directory_listing.h"
#include "screens/log/file_step_locations.h"
#include "screens/log/year_prompt.h"
#include "services/text_ops.h"
#include "year_data/file_services.h"

namespace sm::log {

using numbers::ErrorCode;
using services::PrintEnd;

TrapDecision FileErrorHandler::operator()(const numbers::RuntimeError& error) {
    switch (static_cast<ErrorCode>(error.code)) {
    case ErrorCode::BadFileName:
        return bad_file_name();
    case ErrorCode::DiskNotReady:
        return disk_not_ready();
    case ErrorCode::FileNotFound:
        return file_not_found();
    default:
        return TrapDecision::HandOn;
    }
}

// An empty read becomes '\0', which matches no choice, so the waiting loops simply read again. Of
// a longer key text the first character counts.
char FileErrorHandler::read_choice_key() {
    const std::string key = services::upper_case(m_program.keyboard.read_one());
    return key.empty() ? '\0' : key.front();
}

// The message stays in view: the year is asked above it, on the same screen.
TrapDecision FileErrorHandler::bad_file_name() {
    auto& screen = m_program.screen;
    screen.clear();
    screen.locate(10, 1);
    screen.print("** ERROR - Invalid file name", PrintEnd::LineEnd);
    // Row 8 lies above the message in row 10. The prompt variant that does not clear the screen is
    // needed here, or the message would vanish before it is read.
    screen.locate(8, 1);
    m_program.year_table.year_file_name = year_prompt_here(m_program, m_use);
    return TrapDecision::Retry;
}

TrapDecision FileErrorHandler::disk_not_ready() {
    auto& screen = m_program.screen;
    screen.clear();
    screen.locate(10, 1);
    screen.print("** ERROR - Disk drive not ready", PrintEnd::LineEnd);
    screen.print("Press C to continue, Q to quit: ", PrintEnd::LineEnd);
    while (true) {
        const char key = read_choice_key();
        if (key == 'C')
            return TrapDecision::Retry;
        if (key == 'Q') {
            // Files are closed before the exception leaves. It is thrown from inside the catch
            // block of run_retryable_step, so that loop cannot catch it and try again.
            m_program.file_system.close_all();
            throw platform::ProgramEnd{0};
        }
    }
}

TrapDecision FileErrorHandler::file_not_found() {
    auto& screen = m_program.screen;
    screen.clear();
    screen.locate(10, 1);
    screen.print("Data file was not found.", PrintEnd::LineEnd);
    screen.line_end();
    screen.print("DATA FILES AVAILABLE IN CURRENT DRIVE:", PrintEnd::LineEnd);
    print_directory_listing(screen, m_program.file_system);
    screen.line_end();
    screen.print("Press N to open a new year of data.", PrintEnd::LineEnd);
    screen.print("Press O to open an existing file.", PrintEnd::LineEnd);
    while (true) {
        const char key = read_choice_key();
        if (key == 'N') {
            auto& name = m_program.year_table.year_file_name;
            // Asked for writing whatever m_use says, because runs will be appended to this file
            // even when the caller was loading a year. The name is a reference into the year
            // table, so later steps see it too.
            name = year_prompt(m_program, YearUse::Writing);
            // A year file of that name keeps its runs: the new ones go after them.
            // A failure here is not trapped again.
            try {
                year_data::open_for_appending(m_program.file_system, name);
            } catch (numbers::RuntimeError& error) {
                // run_retryable_step stamped the first error, not this one, which passes straight
                // out of its catch block; the location must be set here for the report to show the
                // right step.
                error.location = location::new_year_open;
                throw;
            }
            return TrapDecision::GoOn;
        }
        if (key == 'O') {
            m_program.year_table.year_file_name = year_prompt(m_program, YearUse::Reading);
            return TrapDecision::Retry;
        }
    }
}

} // namespace sm::log
