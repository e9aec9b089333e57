// The simulator's keyboard, clock and pointer: a queue of key codes that the
// script fills, a clock that moves on 1 ms at every key poll, and a driver whose
// position and buttons the script sets.
#pragma once

#include "platform/host.h"
#include "platform/pointer_driver.h"

#include <deque>
#include <functional>
#include <utility>

namespace sm::platform::sim {

class SimHost : public Host {
  public:
    // `before_poll` runs before every key poll, so that the script can act first.
    SimHost(std::deque<std::uint8_t>& keys, std::function<void()> before_poll)
        : m_keys(keys), m_before_poll(std::move(before_poll)) {}

    std::optional<std::uint8_t> poll_key_code() override;
    std::int64_t milliseconds() override { return m_clock_ms; }

  private:
    std::deque<std::uint8_t>& m_keys;
    std::function<void()> m_before_poll;
    std::int64_t m_clock_ms = 0;
};

class SimMouse : public MouseDriver {
  public:
    SimMouse(DriverState state, std::int16_t reset_status, std::function<void()> before_read)
        : MouseDriver(state, reset_status, 2), m_before_read(std::move(before_read)) {}

  protected:
    void before_read() override { m_before_read(); }

  private:
    std::function<void()> m_before_read;
};

} // namespace sm::platform::sim
