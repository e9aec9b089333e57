// The program's PC in a web page: the display's picture on the canvas #screen,
// the keyboard and the mouse from the canvas's events. A poll that finds no key
// gives the browser its turn (Asyncify) until the next input arrives.
#pragma once

#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/pointer_driver.h"
#include "platform/virtual_display.h"
#include "platform/window/button_latch.h"
#include "platform/window/sharp_scaler.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace sm::platform::web {

// A mouse driver fed by the canvas's events, which arrive while the program waits.
class WebMouse final : public MouseDriver {
  public:
    WebMouse() : MouseDriver(DriverState::Installed, -1, 3) {}

    window::ButtonLatch& buttons() { return m_buttons; }

  private:
    void before_read() override { set_buttons(m_buttons.take_for_read()); }

    window::ButtonLatch m_buttons;
};

class WebBackend final : public Host {
  public:
    explicit WebBackend(const VirtualDisplay& display);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    std::optional<std::uint8_t> poll_key_code() override;
    std::int64_t milliseconds() override;

    MouseDriver& mouse() { return m_mouse; }

    // Copies the year files to the browser's storage and waits until they are there.

    // Called by the event callbacks.
    void key_down(const std::vector<std::uint8_t>& codes);
    void pointer_moved(int css_x, int css_y);
    void pointer_left();
    void button(std::int16_t button_bit, bool down);
    void fit_canvas();

  private:
    void present_if_due();
    void present();
    void show_cursor(bool shown);

    const VirtualDisplay& m_display;
    WebMouse m_mouse;
    window::SharpScaler m_scaler;
    window::Size m_css_size;
    std::deque<std::uint8_t> m_keys;
    std::vector<std::uint32_t> m_picture_rgb;
    std::vector<std::uint32_t> m_frame;
    std::uint64_t m_shown_generation = 0;
    bool m_redraw_needed = true;
    bool m_clock_read = false;
    bool m_cursor_shown = true;
    double m_last_present_ms = -1000;
};

} // namespace sm::platform::web
