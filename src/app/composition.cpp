/*
 * Builds the screen, keyboard and program state over one machine, sets the directory for year
 * files, and runs the program on those parts.
 */
#include "app/composition.h"

#include "app/start_up.h"

namespace sm::app {

// The program is handed the screen and keyboard, so the class must declare both before it.
ProgramParts::ProgramParts(const Machine& machine)
    : m_screen(machine.display), m_keyboard(machine.host),
      m_program(m_screen, m_keyboard, machine.pointer_driver, machine.host, machine.file_calls) {
    m_program.file_system.set_current_directory(machine.directory);
}

int run_program(const Machine& machine) {
    ProgramParts parts(machine);
    return run_program(parts.program());
}

} // namespace sm::app
