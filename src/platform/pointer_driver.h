// The pointer driver with the interface of the DOS mouse driver (interrupt 33h):
// four 16-bit registers in, four out.
#pragma once

#include <cstdint>

namespace sm::platform {

struct PointerRegisters {
    std::int16_t function = 0;   // AX
    std::int16_t second = 0;     // BX
    std::int16_t horizontal = 0; // CX
    std::int16_t vertical = 0;   // DX
};

class PointerDriver {
  public:
    virtual ~PointerDriver() = default;
    // Whether a driver is installed at all (the interrupt vector leads somewhere).
    virtual bool installed() const = 0;
    // Carries out function 0 reset, 1 show, 2 hide, 3 read, 4 set position.
    virtual PointerRegisters interrupt(PointerRegisters in) = 0;
};

// A driver over a pointer whose position and buttons a backend reports. It keeps
// the visibility level and the position that function 4 sets: a read reports that
// position until the backend reports a movement.
enum class DriverState { Installed, NotInstalled };

class MouseDriver : public PointerDriver {
  public:
    MouseDriver(DriverState state, std::int16_t reset_status, std::int16_t button_count);

    bool installed() const override { return m_installed; }
    PointerRegisters interrupt(PointerRegisters in) override;

    // What the backend reports, in 640x200 pixels and the button word.
    void move_to(int x_px, int y_px);
    void set_buttons(std::int16_t buttons) { m_buttons = buttons; }

    int visibility_level() const { return m_visibility; }
    int x_px() const { return m_x_px; }
    int y_px() const { return m_y_px; }

  protected:
    // Runs before a read (function 3), so a backend can bring its state up to date.
    virtual void before_read() {}

  private:
    bool m_installed;
    std::int16_t m_reset_status;
    std::int16_t m_button_count;
    int m_x_px = 320;
    int m_y_px = 100;
    std::int16_t m_buttons = 0;
    int m_visibility = -1;
};

} // namespace sm::platform
