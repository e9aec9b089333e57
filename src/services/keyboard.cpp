/*
 * Takes key codes from the host's queue: poll joins the two codes of an extended key into one
 * text, while read_one hands out a single code each time.
 */
#include "services/keyboard.h"

namespace sm::services {

std::string Keyboard::poll() {
    const auto code = m_host.poll_key_code();
    if (!code)
        return {};
    std::string key(1, static_cast<char>(*code));
    if (*code == 0) {
        if (const auto scan_code = m_host.poll_key_code())
            key += static_cast<char>(*scan_code);
    }
    return key;
}

std::string Keyboard::read_one() {
    while (true) {
        if (const auto code = m_host.poll_key_code())
            return std::string(1, static_cast<char>(*code));
    }
}

} // namespace sm::services
