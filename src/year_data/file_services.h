// The file operations of the training log: the raw file access of the platform,
// with every failure raised as a run-time error for the armed trap.
#pragma once

#include "platform/file_system.h"
#include "year_data/year_file_reader.h"

#include <string_view>

namespace sm::year_data {

void open_for_reading(platform::FileSystem& files, std::string_view name);
// A missing file is created empty; lines go after the existing content, or at the
// first byte 1Ah within the last 128 bytes.
void open_for_appending(platform::FileSystem& files, std::string_view name);
// The text and CR LF, on the disk when it returns; on failure the file is as it was.
void write_line(platform::FileSystem& files, std::string_view text);
void close_all(platform::FileSystem& files);

// The bytes of the file open for reading.
class FileBytes : public ByteSource {
  public:
    explicit FileBytes(platform::FileSystem& files) : m_files(files) {}
    std::size_t read(std::span<std::uint8_t> into) override;

  private:
    platform::FileSystem& m_files;
};

} // namespace sm::year_data
