// A host for unit tests: a key queue the test fills and a clock that moves 1 ms a poll.
#pragma once

#include "platform/host.h"

#include <deque>
#include <stdexcept>
#include <string_view>

namespace sm::tests {

class FakeHost : public platform::Host {
  public:
    // Queues each character of the text as a key code.
    void type(std::string_view text) {
        for (char c : text)
            m_keys.push_back(static_cast<std::uint8_t>(c));
    }
    void press(std::uint8_t code) { m_keys.push_back(code); }
    void press_extended(std::uint8_t scan_code) {
        m_keys.push_back(0);
        m_keys.push_back(scan_code);
    }
    bool queue_empty() const { return m_keys.empty(); }
    int polls() const { return m_polls; }

    std::optional<std::uint8_t> poll_key_code() override {
        ++m_polls;
        ++m_clock_ms;
        if (m_keys.empty()) {
            // A test that lets the program wait for a key it never gets would hang.
            if (++m_empty_polls > 100000)
                throw std::runtime_error("the program waits for a key the test never queued");
            return std::nullopt;
        }
        m_empty_polls = 0;
        const std::uint8_t code = m_keys.front();
        m_keys.pop_front();
        return code;
    }
    std::int64_t milliseconds() override { return m_clock_ms; }

  private:
    std::deque<std::uint8_t> m_keys;
    int m_polls = 0;
    int m_empty_polls = 0;
    std::int64_t m_clock_ms = 0;
};

} // namespace sm::tests
