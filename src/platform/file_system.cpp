/*
 * Works on one current file, held as a descriptor, and turns errno values into the program's
 * 16-bit codes on the way out. Both kinds of open go through open_file, which also works out where
 * the next line belongs; write_line writes at that offset and advances it only once the whole line
 * is flushed. Failures with an errno, real or injected, pass through code_for, which needs the
 * name only to settle ENOENT. Reading follows the descriptor's own position, while appending uses
 * explicit offsets. Listing, path and free space need no open file.
 */
#include "platform/file_system.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace sm::platform {

namespace {

struct ErrorMapping {
    int error_number;
    std::int16_t code;
};

// How the file system's errors reach the program. ENOENT is told apart by
// whether the directory exists (see file_error_code).
constexpr std::array<ErrorMapping, 22> error_table = {{
    {ENOTDIR, file_error::path_not_found},
    {ENAMETOOLONG, file_error::bad_file_name},
    {EINVAL, file_error::bad_file_name},
    {EILSEQ, file_error::bad_file_name},
    {EIO, file_error::disk_not_ready},
    {ENXIO, file_error::disk_not_ready},
    {ENODEV, file_error::disk_not_ready},
    {ENOMEDIUM, file_error::disk_not_ready},
    {ESTALE, file_error::disk_not_ready},
    {ETIMEDOUT, file_error::disk_not_ready},
    {ENOSPC, file_error::disk_full},
    {EDQUOT, file_error::disk_full},
    {EFBIG, file_error::disk_full},
    {EACCES, file_error::permission_denied},
    {EPERM, file_error::permission_denied},
    {EROFS, file_error::permission_denied},
    {ETXTBSY, file_error::permission_denied},
    {EISDIR, file_error::path_file_access_error},
    {ELOOP, file_error::path_file_access_error},
    {EEXIST, file_error::path_file_access_error},
    {EMFILE, file_error::too_many_files},
    {ENFILE, file_error::too_many_files},
}};

// Also the size of the buffer open_file reads the tail into; a marker further back than this
// counts as ordinary content.
constexpr std::int64_t end_marker_window = 128;
constexpr std::uint8_t end_marker = 0x1A;

// stat follows symbolic links, so a link to a directory counts as one. Any failure of stat gives
// false.
bool is_directory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Directories of the name, or "." when it has none.
std::string directory_part(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return ".";
    // For "/x" the part before the slash would be empty, which would no longer mean the root.
    if (slash == 0)
        return "/";
    return std::string(name.substr(0, slash));
}

// Matches recursively, one pattern character at a time, and compares bytes, so case matters. An
// empty pattern matches only an empty name, and '?' takes exactly one character.
bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*') {
        // Tries each length for the star, from nothing to the whole name. For "*.D" and "AB.D" it
        // succeeds at skip 2, where ".D" is left to match ".D".
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (matches(pattern.substr(1), name.substr(skip)))
                return true;
        return false;
    }
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           matches(pattern.substr(1), name.substr(1));
}

// Writes all bytes at the offset, carrying on after a short write.
int write_all_at(int descriptor, std::string_view bytes, std::int64_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // No progress without an error would repeat for ever, so it is reported as a full disk.
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

} // namespace

// Zero is tested first and ENOENT second, as neither is in the table. An error number the table
// lacks becomes device_io_error.
std::int16_t file_error_code(int error_number, bool directory_exists) {
    if (error_number == 0)
        return file_error::none;
    if (error_number == ENOENT)
        return directory_exists ? file_error::file_not_found : file_error::path_not_found;
    for (const ErrorMapping& mapping : error_table)
        if (mapping.error_number == error_number)
            return mapping.code;
    return file_error::device_io_error;
}

FileSystem::~FileSystem() {
    close_all();
}

std::string FileSystem::path_of(std::string_view name) const {
    // An absolute name ignores the current directory; otherwise "data" and "a/b" give "data/a/b".
    if (m_directory.empty() || (!name.empty() && name.front() == '/'))
        return std::string(name);
    return m_directory + "/" + std::string(name);
}

std::int16_t FileSystem::code_for(int error_number, std::string_view name) const {
    // The directory is looked up only for ENOENT. The error number arrives by value, so a stat
    // that changes errno here cannot alter it.
    const bool directory_exists =
        error_number == ENOENT && is_directory(path_of(directory_part(name)));
    return file_error_code(error_number, directory_exists);
}

int FileSystem::injected_error(FileOperation operation, std::string_view name) const {
    if (!m_faults)
        return 0;
    return m_faults->take(operation, name).value_or(0);
}

std::int16_t FileSystem::open_for_reading(std::string_view name) {
    return open_file(name, false);
}

std::int16_t FileSystem::open_for_appending(std::string_view name) {
    return open_file(name, true);
}

std::int16_t FileSystem::open_file(std::string_view name, bool for_appending) {
    close_all();
    if (const int injected = injected_error(FileOperation::Open, name))
        return code_for(injected, name);
    // c_str() would end at an embedded zero byte, and a different, shorter name would be opened.
    if (name.find('\0') != std::string_view::npos)
        return file_error::bad_file_name;
    const std::string path = path_of(name);
    // Appending needs read access too, because the tail is searched for the end marker below.
    const int flags = for_appending ? O_RDWR | O_CREAT : O_RDONLY;
    int descriptor;
    do
        descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return code_for(errno, name);
    struct stat status {};
    // Opening a directory read-only succeeds, so the kind of file is checked afterwards. A
    // directory is refused as EISDIR (code 75), anything else that is not a regular file as EINVAL
    // (code 64).
    int refusal = 0;
    if (::fstat(descriptor, &status) != 0)
        refusal = errno;
    else if (!S_ISREG(status.st_mode))
        refusal = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    if (refusal != 0) {
        ::close(descriptor);
        return code_for(refusal, name);
    }
    m_descriptor = descriptor;
    m_open_name = name;
    m_append_offset = status.st_size;
    m_tail_pending = false;
    if (for_appending && status.st_size > 0) {
        const std::int64_t window = std::min<std::int64_t>(status.st_size, end_marker_window);
        std::array<std::uint8_t, end_marker_window> tail{};
        // With 300 bytes the window starts at 172; a marker at index 100 of the tail puts the next
        // line at 272.
        const std::int64_t start = status.st_size - window;
        const ssize_t got =
            ::pread(descriptor, tail.data(), static_cast<std::size_t>(window), start);
        if (got < 0) {
            // Saved first, since closing the file may change errno.
            const int error_number = errno;
            close_all();
            return code_for(error_number, name);
        }
        const auto end = tail.begin() + got;
        const auto marker = std::find(tail.begin(), end, end_marker);
        if (marker != end) {
            m_append_offset = start + (marker - tail.begin());
            m_tail_pending = true;
        }
    }
    return file_error::none;
}

std::int16_t FileSystem::read(std::span<std::uint8_t> into, std::size_t& got) {
    got = 0;
    if (m_descriptor < 0)
        return file_error::bad_file_name;
    if (const int injected = injected_error(FileOperation::Read, m_open_name))
        return code_for(injected, m_open_name);
    ssize_t count;
    do
        count = ::read(m_descriptor, into.data(), into.size());
    while (count < 0 && errno == EINTR);
    if (count < 0)
        return code_for(errno, m_open_name);
    got = static_cast<std::size_t>(count);
    return file_error::none;
}

// The steps depend on their order: drop the old tail, write, flush, run the backend's step, then
// advance the offset. A failure at or after the write cuts the file back and leaves the offset
// alone, so the next call starts at the same place.
std::int16_t FileSystem::write_line(std::string_view text) {
    if (m_descriptor < 0)
        return file_error::bad_file_name;
    std::string line(text);
    line += "\r\n";
    const std::int64_t before = m_append_offset;
    auto fail = [&](int error_number) {
        ::ftruncate(m_descriptor, before);
        return code_for(error_number, m_open_name);
    };
    // Everything from the marker on goes before the line is written; otherwise a line shorter than
    // the old tail would leave some of it behind. The flag stays set if the cut fails, so the next
    // call tries again.
    if (m_tail_pending) {
        if (::ftruncate(m_descriptor, before) != 0)
            return code_for(errno, m_open_name);
        m_tail_pending = false;
    }
    if (const int injected = injected_error(FileOperation::Write, m_open_name)) {
        // As a real failure would: part of the line reaches the file first.
        write_all_at(m_descriptor, std::string_view(line).substr(0, line.size() / 2), before);
        return fail(injected);
    }
    if (const int error_number = write_all_at(m_descriptor, line, before))
        return fail(error_number);
    if (::fsync(m_descriptor) != 0)
        return fail(errno);
    if (m_line_flush)
        if (const int error_number = m_line_flush->after_line_flushed())
            return fail(error_number);
    m_append_offset = before + static_cast<std::int64_t>(line.size());
    return file_error::none;
}

std::int16_t FileSystem::close_all() {
    if (m_descriptor < 0)
        return file_error::none;
    if (const int injected = injected_error(FileOperation::Close, m_open_name))
        return code_for(injected, m_open_name);
    const int descriptor = m_descriptor;
    // Cleared before the close, so a number the system may hand out again is never closed twice.
    m_descriptor = -1;
    // The descriptor is gone whatever close answers; a failure only reports.
    if (::close(descriptor) != 0 && errno != EINTR)
        return code_for(errno, m_open_name);
    return file_error::none;
}

std::int16_t FileSystem::search(std::string_view pattern,
                                std::vector<DirectoryEntry>& entries) const {
    entries.clear();
    DIR* stream = ::opendir(directory_path().c_str());
    if (!stream)
        return code_for(errno, ".");
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view name = entry->d_name;
        // The leading point also excludes "." and "..".
        if (name.empty() || name.front() == '.' || !matches(pattern, name))
            continue;
        // The name is copied because the next readdir may overwrite the entry it points into.
        entries.push_back({std::string(name), is_directory(path_of(name))});
    }
    ::closedir(stream);
    // readdir promises no order. Names compare by byte value, so "B" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return file_error::none;
}

std::string FileSystem::current_directory() const {
    std::string directory = directory_path();
    char resolved[PATH_MAX];
    if (::realpath(directory.c_str(), resolved))
        return resolved;
    // When the path cannot be resolved, the unresolved one is returned, which may be relative.
    return directory;
}

std::uint64_t FileSystem::free_bytes() const {
    struct statvfs status {};
    if (::statvfs(directory_path().c_str(), &status) != 0)
        return 0;
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize: 1000 blocks of
    // 4096 give 4096000. Widening first keeps the product from overflowing where the fields are
    // 32-bit.
    return static_cast<std::uint64_t>(status.f_bavail) * status.f_frsize;
}

} // namespace sm::platform
