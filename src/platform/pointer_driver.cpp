/*
 * Answers the pointer interrupt from state a backend feeds in through move_to and set_buttons: a
 * read first lets before_read bring that state up to date, while reset and function 4 overwrite
 * the same position.
 */
#include "platform/pointer_driver.h"

#include <algorithm>

namespace sm::platform {

MouseDriver::MouseDriver(DriverState state, std::int16_t reset_status, std::int16_t button_count)
    : m_installed(state == DriverState::Installed), m_reset_status(reset_status),
      m_button_count(button_count) {}

void MouseDriver::move_to(int x_px, int y_px) {
    m_x_px = std::clamp(x_px, 0, 639);
    m_y_px = std::clamp(y_px, 0, 199);
}

PointerRegisters MouseDriver::interrupt(PointerRegisters in) {
    PointerRegisters out = in;
    switch (in.function) {
    case 0:
        m_visibility = -1;
        m_x_px = 320;
        m_y_px = 100;
        m_buttons = 0;
        out = {m_reset_status, m_button_count, in.horizontal, in.vertical};
        break;
    case 1:
        // The level stops at 0, so extra shows don't add up, but hides do: two hides from 0 give
        // -2 and take two shows to undo.
        m_visibility = std::min(m_visibility + 1, 0);
        break;
    case 2:
        --m_visibility;
        break;
    case 3:
        // Must come before the registers are filled, since it may change the position and buttons
        // reported.
        before_read();
        out = {in.function, m_buttons, static_cast<std::int16_t>(m_x_px),
               static_cast<std::int16_t>(m_y_px)};
        break;
    case 4:
        move_to(in.horizontal, in.vertical);
        break;
    default:
        break;
    }
    return out;
}

} // namespace sm::platform
