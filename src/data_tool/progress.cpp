/*
 * Draws a counter bar over itself on one line by returning the carriage. step counts one finished
 * item and redraws at most every 100 ms, and clear blanks the line for other output.
 */
#include "data_tool/progress.h"

#include <string>

namespace sm::data_tool {

namespace {

constexpr auto delay = std::chrono::milliseconds(500);
constexpr auto redraw = std::chrono::milliseconds(100);
constexpr std::size_t width = 40;

} // namespace

ProgressBar::ProgressBar(std::ostream& err, bool terminal, std::size_t total)
    : m_err(err), m_terminal(terminal), m_total(total) {}

void ProgressBar::step() {
    ++m_done;
    if (!m_terminal || m_total == 0)
        return;
    const Clock::time_point now = Clock::now();
    // The last step skips the 100 ms wait, but not the half-second one.
    if (now - m_start < delay || (m_shown && now - m_drawn < redraw && m_done < m_total))
        return;
    // Integer division rounds down: 3 of 7 gives 40 * 3 / 7 = 17 marks.
    const std::size_t filled = width * m_done / m_total;
    m_err << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] " << m_done
          << "/" << m_total << " files" << std::flush;
    m_drawn = now;
    m_shown = true;
}

void ProgressBar::clear() {
    if (!m_shown)
        return;
    m_err << "\r" << std::string(width + 30, ' ') << "\r" << std::flush;
    m_shown = false;
}

} // namespace sm::data_tool
