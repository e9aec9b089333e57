// The mouse buttons as the driver reports them at each read. The program takes a
// choice at the first read that finds the left button alone down, and its waits
// do not wait for the button to be let go; it runs so fast that a button held for
// an ordinary click would also end the next screen's wait at once. So a press of
// the left button is reported at exactly one read, the next one, even when it was
// let go again before it; the other buttons are reported while they are held (and
// once after a quick press), so that a left click with another button held still
// reads as more than the left button alone.
#pragma once

#include <cstdint>

namespace sm::platform::window {

class ButtonLatch {
  public:
    static constexpr std::int16_t left = 1;

    void press(std::int16_t button_bit) {
        m_held = static_cast<std::int16_t>(m_held | button_bit);
        m_pressed_since_read = static_cast<std::int16_t>(m_pressed_since_read | button_bit);
    }
    void release(std::int16_t button_bit) {
        m_held = static_cast<std::int16_t>(m_held & ~button_bit);
    }
    // The button word for a read.
    std::int16_t take_for_read() {
        const auto word = static_cast<std::int16_t>((m_held & ~left) | m_pressed_since_read);
        m_pressed_since_read = 0;
        return word;
    }

  private:
    std::int16_t m_held = 0;
    std::int16_t m_pressed_since_read = 0;
};

} // namespace sm::platform::window
