// The one host of the unit tests: a key queue the test fills, a clock that moves
// 1 ms a key poll, and ways for the test to act while the program polls: at a
// given poll, at every poll that finds the queue empty, or step by step each
// time the program waits.
#pragma once

#include "platform/host.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace sm::tests {

class TestHost : public platform::Host {
  public:
    void type(std::string_view text) {
        for (char c : text)
            keys.push_back(static_cast<std::uint8_t>(c));
    }
    void press(std::uint8_t code) { keys.push_back(code); }
    void press_extended(std::uint8_t scan_code) {
        keys.push_back(0);
        keys.push_back(scan_code);
    }
    bool queue_empty() const { return keys.empty(); }
    int polls() const { return m_polls; }

    std::optional<std::uint8_t> poll_key_code() override {
        ++m_polls;
        if (const auto action = at_poll.find(m_polls); action != at_poll.end())
            action->second();
        if (keys.empty() && on_empty_poll)
            on_empty_poll();
        if (keys.empty() && !steps.empty() && m_polls - m_last_step_poll >= step_gap_polls) {
            m_last_step_poll = m_polls;
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
        }
        if (keys.empty()) {
            // A test that lets the program wait for a key it never gets would hang.
            if (++m_empty_polls > stall_limit)
                throw std::runtime_error("the program waits for input the test never gives");
            return std::nullopt;
        }
        m_empty_polls = 0;
        const std::uint8_t code = keys.front();
        keys.pop_front();
        return code;
    }
    std::int64_t milliseconds() override { return m_polls; }

    std::deque<std::uint8_t> keys;
    // Runs before the poll of that number (counted from 1) is served.
    std::map<int, std::function<void()>> at_poll;
    // Runs at every poll that finds the queue empty, before the steps.
    std::function<void()> on_empty_poll;
    // The next step runs at a poll that finds the queue empty, at least
    // step_gap_polls polls after the step before it (long enough, when set, for
    // anything timed to be over). A step may look at the screen and queue keys.
    std::deque<std::function<void()>> steps;
    int step_gap_polls = 0;
    // Empty polls in a row after which the program counts as stalled.
    int stall_limit = 100000;

  private:
    int m_polls = 0;
    int m_empty_polls = 0;
    int m_last_step_poll = -1000000;
};

} // namespace sm::tests
