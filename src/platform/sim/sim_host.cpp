/*
 * Answers a key poll after the script has acted, so keys queued by it arrive at once.
 */
#include "platform/sim/sim_host.h"

namespace sm::platform::sim {

std::optional<std::uint8_t> SimHost::poll_key_code() {
    m_before_poll();
    ++m_clock_ms;
    if (m_keys.empty())
        return std::nullopt;
    const std::uint8_t code = m_keys.front();
    m_keys.pop_front();
    return code;
}

} // namespace sm::platform::sim
