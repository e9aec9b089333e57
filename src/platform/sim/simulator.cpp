/*
 * Connects the virtual devices to one script runner and turns the end of a run into an exit
 * status.
 */
#include "platform/sim/simulator.h"

#include "platform/program_end.h"

#include <utility>

namespace sm::platform::sim {

// The hooks reach m_runner through this, although it is built last: they run at input, not during
// construction. The simulator must therefore keep its address.
Simulator::Simulator(const Script& script, const SimOptions& options, std::string script_name,
                     std::ostream& errors)
    : m_directory(options.directory), m_display(options.display_offer),
      m_mouse(options.pointer_installed ? DriverState::Installed : DriverState::NotInstalled,
              options.pointer_status, [this] { m_runner.before_pointer_read(); }),
      m_host(m_keys, [this] { m_runner.before_key_poll(); }),
      m_runner(
          script, {m_display, m_keys, m_mouse, m_faults},
          {std::move(script_name), options.directory, options.snap_directory, options.max_polls},
          errors) {}

int Simulator::run(const std::function<int()>& program) {
    try {
        int program_status = 0;
        // ProgramEnd counts as a return and still gets the end checks; SimulationStop passes this
        // handler and skips them.
        try {
            program_status = program();
        } catch (const ProgramEnd& end) {
            program_status = end.status;
        }
        return m_runner.after_end(program_status);
    } catch (const SimulationStop& stop) {
        return stop.status;
    }
}

} // namespace sm::platform::sim
