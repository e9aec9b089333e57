// The reading rules of the year file: seven fields a run, read one after the
// other without regard to where the lines break.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sm::year_data {

// Where the reader's bytes come from. A read returns 0 at the physical end and
// raises a run-time error when it fails.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::size_t read(std::span<std::uint8_t> into) = 0;
};

// Bytes held in memory, handed out in pieces of at most piece_size.
class MemoryBytes : public ByteSource {
  public:
    explicit MemoryBytes(std::string_view bytes, std::size_t piece_size = 4096)
        : m_bytes(bytes), m_piece_size(piece_size) {}
    std::size_t read(std::span<std::uint8_t> into) override;

  private:
    std::string_view m_bytes;
    std::size_t m_piece_size;
};

// The seven stored fields of one run.
struct YearRun {
    std::string run_type;
    float month = 0;
    std::int16_t day = 0;
    float year = 0;
    float miles = 0;
    float minutes = 0;
    float seconds = 0;
};

class YearFileReader {
  public:
    explicit YearFileReader(ByteSource& source) : m_source(source) {}

    // True at the physical end or at a byte 1Ah; consumes nothing.
    bool end_of_data();
    // Reads the seven fields of the next run. Input past end of file when the data
    // ends before a field, Overflow for a day outside -32768..32767. When it fails,
    // nothing of the run is consumed, so reading it again starts at the same place.
    YearRun read_run();
    // The line (counted from 1) where the next read starts, after the blanks in
    // front of it: the line of a run when called before read_run.
    int line();

  private:
    std::string read_text_field();
    float read_number_field();
    // Makes the byte at the position available; false at the end of data.
    bool available(std::size_t position);
    void skip_blanks();
    // Brings the count of line feeds before the position up to date.
    void count_line_feeds();
    // Consumes one comma, or one carriage return with the line feed right after it.
    void consume_separator();

    ByteSource& m_source;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_ended = false;
    // Line feeds in the bytes already dropped from the front of m_bytes, and in
    // all bytes before m_counted_position.
    int m_dropped_line_feeds = 0;
    std::size_t m_counted_position = 0;
    int m_counted_line_feeds = 0;
};

} // namespace sm::year_data
