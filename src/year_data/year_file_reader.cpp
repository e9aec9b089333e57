/*
 * Turns a stream of bytes into runs. Bytes are pulled from the source in pieces, only when a
 * position beyond the buffer is asked for, and the field readers move one shared position through
 * that buffer. The buffer keeps the current run whole, so a failed read can go back to its start.
 * Line feeds are counted separately, because the fields themselves take no notice of lines.
 */
#include "year_data/year_file_reader.h"

#include "numbers/numeric_value.h"
#include "numbers/rounding.h"
#include "numbers/runtime_error.h"

#include <algorithm>
#include <array>

namespace sm::year_data {

namespace {

constexpr std::uint8_t blank = ' ';
constexpr std::uint8_t comma = ',';
constexpr std::uint8_t carriage_return = 0x0D;
constexpr std::uint8_t line_feed = 0x0A;
constexpr std::uint8_t end_marker = 0x1A;
constexpr std::size_t piece_size = 4096;

[[noreturn]] void input_past_end() {
    throw numbers::RuntimeError(numbers::ErrorCode::InputPastEndOfFile);
}

} // namespace

std::size_t MemoryBytes::read(std::span<std::uint8_t> into) {
    const std::size_t count = std::min({into.size(), m_bytes.size(), m_piece_size});
    std::copy_n(m_bytes.begin(), count, into.begin());
    m_bytes.remove_prefix(count);
    return count;
}

bool YearFileReader::available(std::size_t position) {
    // An empty piece or an end marker ends the data for good; bytes from the marker on are never
    // stored. If the source throws, m_ended stays false, so a retry asks it again.
    while (position >= m_bytes.size()) {
        if (m_ended)
            return false;
        std::array<std::uint8_t, piece_size> piece;
        const std::size_t got = m_source.read(piece);
        const auto end = piece.begin() + got;
        const auto marker = std::find(piece.begin(), end, end_marker);
        m_bytes.insert(m_bytes.end(), piece.begin(), marker);
        if (got == 0 || marker != end)
            m_ended = true;
    }
    return true;
}

bool YearFileReader::end_of_data() {
    return !available(m_position);
}

void YearFileReader::skip_blanks() {
    while (available(m_position) && m_bytes[m_position] == blank)
        ++m_position;
}

void YearFileReader::consume_separator() {
    if (!available(m_position))
        return;
    if (m_bytes[m_position] == comma) {
        ++m_position;
    } else if (m_bytes[m_position] == carriage_return) {
        ++m_position;
        if (available(m_position) && m_bytes[m_position] == line_feed)
            ++m_position;
    }
}

std::string YearFileReader::read_text_field() {
    skip_blanks();
    if (!available(m_position))
        input_past_end();
    std::string field;
    while (available(m_position) && m_bytes[m_position] != comma &&
           m_bytes[m_position] != carriage_return)
        field += static_cast<char>(m_bytes[m_position++]);
    consume_separator();
    return field;
}

float YearFileReader::read_number_field() {
    skip_blanks();
    if (!available(m_position))
        input_past_end();
    std::string field;
    while (available(m_position) && m_bytes[m_position] != blank && m_bytes[m_position] != comma &&
           m_bytes[m_position] != carriage_return)
        field += static_cast<char>(m_bytes[m_position++]);
    // Blanks and one separator after a number count together: "30 " with its line end is consumed
    // whole, so end_of_data is true right after the last run.
    if (available(m_position) && m_bytes[m_position] == blank)
        skip_blanks();
    consume_separator();
    return numbers::numeric_value(field);
}

void YearFileReader::count_line_feeds() {
    if (m_position < m_counted_position) {
        m_counted_position = 0;
        m_counted_line_feeds = m_dropped_line_feeds;
    }
    // Only the bytes passed since the last count are scanned.
    const auto from = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_counted_position);
    const auto to = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position);
    m_counted_line_feeds += static_cast<int>(std::count(from, to, line_feed));
    m_counted_position = m_position;
}

int YearFileReader::line() {
    skip_blanks();
    count_line_feeds();
    return 1 + m_counted_line_feeds;
}

YearRun YearFileReader::read_run() {
    // Consumed bytes are dropped only here, between runs, since start below must stay a valid
    // index until the run is complete. Their line feeds are counted before the erase, or line()
    // would lose them.
    if (m_position >= piece_size) {
        count_line_feeds();
        m_dropped_line_feeds = m_counted_line_feeds;
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position));
        m_position = 0;
        m_counted_position = 0;
    }
    const std::size_t start = m_position;
    try {
        YearRun run;
        run.run_type = read_text_field();
        run.month = read_number_field();
        run.day = numbers::round_to_integer(read_number_field());
        run.year = read_number_field();
        run.miles = read_number_field();
        run.minutes = read_number_field();
        run.seconds = read_number_field();
        return run;
    } catch (...) {
        // The bytes already fetched stay in the buffer, so moving the position back is enough to
        // read the run again.
        m_position = start;
        throw;
    }
}

} // namespace sm::year_data
