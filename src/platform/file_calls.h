// The system calls beneath the file system, as one seam: the program's files go
// through POSIX's own, and a backend can put its own in front of them (the
// simulator fails chosen calls; the browser page saves its files after a sync).
#pragma once

#include <sys/types.h>

namespace sm::platform {

// Each call behaves as the POSIX call of its name: -1 and errno on failure.
class FileCalls {
  public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t read(int descriptor, void* into, size_t count) = 0;
    virtual ssize_t pread(int descriptor, void* into, size_t count, off_t offset) = 0;
    virtual ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) = 0;
    virtual int ftruncate(int descriptor, off_t length) = 0;
    virtual int fsync(int descriptor) = 0;
    // The descriptor is gone afterwards whatever it answers, as on Linux.
    virtual int close(int descriptor) = 0;
};

// The operating system's own calls.
FileCalls& system_file_calls();

} // namespace sm::platform
