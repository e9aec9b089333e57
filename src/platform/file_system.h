// Raw access to the year files on a POSIX file system: one file open at a time,
// each failure reported as the program's own file error code (0 is success).
#pragma once

#include "platform/file_faults.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sm::platform {

// The codes the file services report. Every POSIX error maps to one of them
// through one table (file_system.cpp).
namespace file_error {
inline constexpr std::int16_t none = 0;
inline constexpr std::int16_t file_not_found = 53;
inline constexpr std::int16_t device_io_error = 57;
inline constexpr std::int16_t disk_full = 61;
inline constexpr std::int16_t bad_file_name = 64;
inline constexpr std::int16_t too_many_files = 67;
inline constexpr std::int16_t permission_denied = 70;
inline constexpr std::int16_t disk_not_ready = 71;
inline constexpr std::int16_t path_file_access_error = 75;
inline constexpr std::int16_t path_not_found = 76;
} // namespace file_error

// A step after each line written and flushed, for a backend whose files live in
// memory until it copies them to lasting storage (the browser's). It answers 0,
// or the errno of its failure, which fails the write like a failed flush.
class LineFlush {
  public:
    virtual ~LineFlush() = default;
    virtual int after_line_flushed() = 0;
};

struct DirectoryEntry {
    std::string name;
    bool is_directory = false;
};

class FileSystem {
  public:
    FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    ~FileSystem();

    // The directory that relative names are taken from; empty means the
    // process's own current directory.
    void set_current_directory(std::string path) { m_directory = std::move(path); }
    // Failures injected by the simulator; nothing when null.
    void set_faults(FileFaults* faults) { m_faults = faults; }
    // Run after every line that write_line flushed; nothing when null.
    void set_line_flush(LineFlush* flush) { m_line_flush = flush; }

    // Each open first closes the file that is open, if any.
    std::int16_t open_for_reading(std::string_view name);
    // A missing file is created empty. Lines go after the existing content, or at
    // the first byte 1Ah when one stands within the last 128 bytes.
    std::int16_t open_for_appending(std::string_view name);

    // Reads the next bytes of the file open for reading; got is 0 at its end.
    std::int16_t read(std::span<std::uint8_t> into, std::size_t& got);
    // Appends the text and CR LF with one write, flushed to the disk before it
    // returns. When any of it fails, the file is cut back to its length before
    // the write, so it never holds part of a line.
    std::int16_t write_line(std::string_view text);
    // Closing when no file is open does nothing.
    std::int16_t close_all();
    bool file_open() const { return m_descriptor >= 0; }

    // The entries of the current directory whose names match the pattern (a
    // '*' matches any run of characters), sorted by name; hidden names (with a
    // leading point) are left out.
    std::int16_t search(std::string_view pattern, std::vector<DirectoryEntry>& entries) const;
    // The absolute path of the current directory.
    std::string current_directory() const;
    // The bytes free on the current directory's file system.
    std::uint64_t free_bytes() const;

  private:
    // The current directory as a path to open: "." for the process's own.
    std::string directory_path() const { return m_directory.empty() ? "." : m_directory; }
    std::string path_of(std::string_view name) const;
    std::int16_t code_for(int error_number, std::string_view name) const;
    // The errno injected into this operation on the named file, or 0.
    int injected_error(FileOperation operation, std::string_view name) const;
    std::int16_t open_file(std::string_view name, bool for_appending);

    std::string m_directory;
    FileFaults* m_faults = nullptr;
    LineFlush* m_line_flush = nullptr;
    int m_descriptor = -1;
    std::string m_open_name;
    // Where the next line goes, for a file open for appending.
    std::int64_t m_append_offset = 0;
    // The 1Ah tail is dropped at the first write, not at the open.
    bool m_tail_pending = false;
};

// The program's code for a POSIX error number. ENOENT means a missing file when
// the directory exists and a missing path when it does not.
std::int16_t file_error_code(int error_number, bool directory_exists);

} // namespace sm::platform
