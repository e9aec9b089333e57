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
    ErrorCode code;
};

// How the file system's errors reach the program. ENOENT is told apart by
// whether the directory exists (see file_error_code).
constexpr std::array<ErrorMapping, 22> error_table = {{
    {ENOTDIR, ErrorCode::PathNotFound},
    {ENAMETOOLONG, ErrorCode::BadFileName},
    {EINVAL, ErrorCode::BadFileName},
    {EILSEQ, ErrorCode::BadFileName},
    {EIO, ErrorCode::DiskNotReady},
    {ENXIO, ErrorCode::DiskNotReady},
    {ENODEV, ErrorCode::DiskNotReady},
    {ENOMEDIUM, ErrorCode::DiskNotReady},
    {ESTALE, ErrorCode::DiskNotReady},
    {ETIMEDOUT, ErrorCode::DiskNotReady},
    {ENOSPC, ErrorCode::DiskFull},
    {EDQUOT, ErrorCode::DiskFull},
    {EFBIG, ErrorCode::DiskFull},
    {EACCES, ErrorCode::PermissionDenied},
    {EPERM, ErrorCode::PermissionDenied},
    {EROFS, ErrorCode::PermissionDenied},
    {ETXTBSY, ErrorCode::PermissionDenied},
    {EISDIR, ErrorCode::PathFileAccessError},
    {ELOOP, ErrorCode::PathFileAccessError},
    {EEXIST, ErrorCode::PathFileAccessError},
    {EMFILE, ErrorCode::TooManyFiles},
    {ENFILE, ErrorCode::TooManyFiles},
}};

constexpr std::int64_t end_marker_window = 128;
constexpr std::uint8_t end_marker = 0x1A;

bool is_directory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Directories of the name, or "." when it has none.
std::string directory_part(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return ".";
    if (slash == 0)
        return "/";
    return std::string(name.substr(0, slash));
}

bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (matches(pattern.substr(1), name.substr(skip)))
                return true;
        return false;
    }
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           matches(pattern.substr(1), name.substr(1));
}

// Writes all bytes at the offset, carrying on after a short write.
int write_all_at(FileCalls& calls, int descriptor, std::string_view bytes, std::int64_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = calls.pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

// Writes the bytes as a new file beside the one at the path: PATH.bak, or
// PATH.bak2, PATH.bak3 and so on, never over an existing file.
int write_copy(FileCalls& calls, const std::string& path, std::string_view bytes) {
    for (int number = 1; number < 1000; ++number) {
        const std::string copy = path + ".bak" + (number == 1 ? "" : std::to_string(number));
        int descriptor;
        do
            descriptor = calls.open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (descriptor < 0 && errno == EINTR);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0)
            return errno;
        int error_number = write_all_at(calls, descriptor, bytes, 0);
        if (error_number == 0 && calls.fsync(descriptor) != 0)
            error_number = errno;
        calls.close(descriptor);
        if (error_number != 0)
            ::unlink(copy.c_str());
        return error_number;
    }
    return EEXIST;
}

} // namespace

ErrorCode file_error_code(int error_number, bool directory_exists) {
    if (error_number == 0)
        return ErrorCode::None;
    if (error_number == ENOENT)
        return directory_exists ? ErrorCode::FileNotFound : ErrorCode::PathNotFound;
    for (const ErrorMapping& mapping : error_table)
        if (mapping.error_number == error_number)
            return mapping.code;
    return ErrorCode::DeviceIoError;
}

FileSystem::~FileSystem() {
    close_all();
}

std::string FileSystem::path_of(std::string_view name) const {
    if (m_directory.empty() || (!name.empty() && name.front() == '/'))
        return std::string(name);
    return m_directory + "/" + std::string(name);
}

ErrorCode FileSystem::code_for(int error_number, std::string_view name) const {
    const bool directory_exists =
        error_number == ENOENT && is_directory(path_of(directory_part(name)));
    return file_error_code(error_number, directory_exists);
}

ErrorCode FileSystem::open_for_reading(std::string_view name) {
    return open_file(name, OpenMode::Reading);
}

ErrorCode FileSystem::open_for_appending(std::string_view name) {
    return open_file(name, OpenMode::Appending);
}

ErrorCode FileSystem::open_file(std::string_view name, OpenMode mode) {
    const bool for_appending = mode == OpenMode::Appending;
    close_all();
    if (name.find('\0') != std::string_view::npos)
        return ErrorCode::BadFileName;
    const std::string path = path_of(name);
    const int flags = for_appending ? O_RDWR | O_CREAT : O_RDONLY;
    int descriptor;
    do
        descriptor = m_calls.open(path.c_str(), flags | O_CLOEXEC, 0666);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return code_for(errno, name);
    struct stat status {};
    int refusal = 0;
    if (::fstat(descriptor, &status) != 0)
        refusal = errno;
    else if (!S_ISREG(status.st_mode))
        refusal = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    if (refusal != 0) {
        m_calls.close(descriptor);
        return code_for(refusal, name);
    }
    m_descriptor = descriptor;
    m_open_name = name;
    m_append_offset = status.st_size;
    m_tail_pending = false;
    m_copy_pending = false;
    m_tail.clear();
    if (for_appending)
        if (const ErrorCode code = find_append_offset(status.st_size); code != ErrorCode::None) {
            close_all();
            return code;
        }
    return ErrorCode::None;
}

ErrorCode FileSystem::find_append_offset(std::int64_t size) {
    std::array<std::uint8_t, 4096> piece{};
    for (std::int64_t start = 0; start < size;) {
        const ssize_t got = m_calls.pread(m_descriptor, piece.data(), piece.size(), start);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return code_for(errno, m_open_name);
        }
        if (got == 0)
            break;
        const auto end = piece.begin() + got;
        const auto marker = std::find(piece.begin(), end, end_marker);
        if (marker != end) {
            m_append_offset = start + (marker - piece.begin());
            m_tail_pending = true;
            m_copy_pending = m_append_offset < size - end_marker_window;
            break;
        }
        start += got;
    }
    return ErrorCode::None;
}

ErrorCode FileSystem::read(std::span<std::uint8_t> into, std::size_t& got) {
    got = 0;
    if (m_descriptor < 0)
        return ErrorCode::BadFileName;
    ssize_t count;
    do
        count = m_calls.read(m_descriptor, into.data(), into.size());
    while (count < 0 && errno == EINTR);
    if (count < 0)
        return code_for(errno, m_open_name);
    got = static_cast<std::size_t>(count);
    return ErrorCode::None;
}

ErrorCode FileSystem::write_line(std::string_view text) {
    if (m_descriptor < 0)
        return ErrorCode::BadFileName;
    std::string line(text);
    line += "\r\n";
    const std::int64_t before = m_append_offset;
    if (m_tail_pending) {
        if (const ErrorCode code = keep_dropped_bytes(); code != ErrorCode::None)
            return code;
        if (m_calls.ftruncate(m_descriptor, before) != 0)
            return code_for(errno, m_open_name);
    }
    auto fail = [&](int error_number) {
        restore(before);
        return code_for(error_number, m_open_name);
    };
    if (const int error_number = write_all_at(m_calls, m_descriptor, line, before))
        return fail(error_number);
    if (m_calls.fsync(m_descriptor) != 0)
        return fail(errno);
    m_append_offset = before + static_cast<std::int64_t>(line.size());
    m_tail_pending = false;
    m_tail.clear();
    return ErrorCode::None;
}

ErrorCode FileSystem::keep_dropped_bytes() {
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0)
        return code_for(errno, m_open_name);
    std::string file(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < file.size();) {
        const ssize_t got = m_calls.pread(m_descriptor, file.data() + done, file.size() - done,
                                          static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return code_for(errno, m_open_name);
        if (got == 0) {
            file.resize(done);
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    if (m_copy_pending) {
        if (const int error_number = write_copy(m_calls, path_of(m_open_name), file))
            return code_for(error_number, m_open_name);
        m_copy_pending = false;
    }
    m_tail = file.substr(std::min(file.size(), static_cast<std::size_t>(m_append_offset)));
    return ErrorCode::None;
}

void FileSystem::restore(std::int64_t offset) {
    m_calls.ftruncate(m_descriptor, offset);
    if (m_tail_pending)
        write_all_at(m_calls, m_descriptor, m_tail, offset);
    m_calls.fsync(m_descriptor);
}

ErrorCode FileSystem::close_all() {
    if (m_descriptor < 0)
        return ErrorCode::None;
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    // The descriptor is gone whatever close answers; a failure only reports.
    if (m_calls.close(descriptor) != 0 && errno != EINTR)
        return code_for(errno, m_open_name);
    return ErrorCode::None;
}

ErrorCode FileSystem::search(std::string_view pattern, std::vector<DirectoryEntry>& entries) const {
    entries.clear();
    DIR* stream = ::opendir(directory_path().c_str());
    if (!stream)
        return code_for(errno, ".");
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view name = entry->d_name;
        if (name.empty() || name.front() == '.' || !matches(pattern, name))
            continue;
        entries.push_back({std::string(name), is_directory(path_of(name))});
    }
    ::closedir(stream);
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return ErrorCode::None;
}

std::string FileSystem::current_directory() const {
    std::string directory = directory_path();
    char resolved[PATH_MAX];
    if (::realpath(directory.c_str(), resolved))
        return resolved;
    return directory;
}

std::uint64_t FileSystem::free_bytes() const {
    struct statvfs status {};
    if (::statvfs(directory_path().c_str(), &status) != 0)
        return 0;
    return static_cast<std::uint64_t>(status.f_bavail) * status.f_frsize;
}

} // namespace sm::platform
