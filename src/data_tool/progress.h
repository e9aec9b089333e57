// A progress bar on standard error for long imports: drawn only on a terminal,
// and only once the work has taken more than half a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>

namespace sm::data_tool {

class ProgressBar {
  public:
    ProgressBar(std::ostream& err, bool terminal, std::size_t total);
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    ~ProgressBar() { clear(); }

    void step();
    // Wipes the bar, so that messages can go on standard error.
    void clear();

  private:
    using Clock = std::chrono::steady_clock;

    std::ostream& m_err;
    bool m_terminal;
    std::size_t m_total;
    std::size_t m_done = 0;
    Clock::time_point m_start = Clock::now();
    Clock::time_point m_drawn{};
    bool m_shown = false;
};

} // namespace sm::data_tool
