// Raw access to the year files on a POSIX file system: one file open at a time,
// each failure reported as the program's own file error code.
#pragma once

#include "platform/error_code.h"
#include "platform/file_calls.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sm::platform {

struct DirectoryEntry {
    std::string name;
    bool is_directory = false;
};

class FileSystem {
  public:
    // Through the system's own calls, or those a backend puts in front of them.
    explicit FileSystem(FileCalls& calls = system_file_calls()) : m_calls(calls) {}
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    ~FileSystem();

    // The directory that relative names are taken from; empty means the
    // process's own current directory.
    void set_current_directory(std::string path) { m_directory = std::move(path); }

    // Each open first closes the file that is open, if any.
    ErrorCode open_for_reading(std::string_view name);
    // A missing file is created empty. Lines go after the existing content, or at
    // the file's first byte 1Ah when it has one, since no load reads past it. When
    // that byte stands before the last 128 bytes, the bytes from it on are not the
    // usual end padding: the first write keeps a copy of the whole file beside it
    // (NAME.bak, or NAME.bak2 and so on when that exists) before it drops them.
    ErrorCode open_for_appending(std::string_view name);

    // Reads the next bytes of the file open for reading; got is 0 at its end.
    ErrorCode read(std::span<std::uint8_t> into, std::size_t& got);
    // Appends the text and CR LF with one write, flushed to the disk before it
    // returns. When any of it fails, the file is put back byte for byte as it was
    // before the write (the bytes from a 1Ah on included), so it never holds part
    // of a line.
    ErrorCode write_line(std::string_view text);
    // Closing when no file is open does nothing.
    ErrorCode close_all();
    bool file_open() const { return m_descriptor >= 0; }

    // The entries of the current directory whose names match the pattern (a
    // '*' matches any run of characters), sorted by name; hidden names (with a
    // leading point) are left out.
    ErrorCode search(std::string_view pattern, std::vector<DirectoryEntry>& entries) const;
    // The absolute path of the current directory.
    std::string current_directory() const;
    // The bytes free on the current directory's file system.
    std::uint64_t free_bytes() const;

  private:
    // The current directory as a path to open: "." for the process's own.
    std::string directory_path() const { return m_directory.empty() ? "." : m_directory; }
    std::string path_of(std::string_view name) const;
    ErrorCode code_for(int error_number, std::string_view name) const;
    enum class OpenMode { Reading, Appending };
    ErrorCode open_file(std::string_view name, OpenMode mode);
    // Finds where lines go in the file just opened for appending.
    ErrorCode find_append_offset(std::int64_t size);
    // Before the first write: the copy of the file when it is due, and the bytes
    // the write drops, kept to put back if it fails.
    ErrorCode keep_dropped_bytes();
    // After a failed write: the file as it was before it.
    void restore(std::int64_t offset);

    std::string m_directory;
    FileCalls& m_calls;
    int m_descriptor = -1;
    std::string m_open_name;
    // Where the next line goes, for a file open for appending.
    std::int64_t m_append_offset = 0;
    // The bytes from the 1Ah on are dropped at the first write, not at the open.
    bool m_tail_pending = false;
    // They are more than the end padding, so a copy of the file comes first.
    bool m_copy_pending = false;
    std::string m_tail;
};

// The program's code for a POSIX error number. ENOENT means a missing file when
// the directory exists and a missing path when it does not.
ErrorCode file_error_code(int error_number, bool directory_exists);

} // namespace sm::platform
