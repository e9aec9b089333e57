/*
 * Forwards each call straight to the POSIX function of the same name. Results and errno pass
 * through untouched, so retrying after EINTR or a short write is left to the caller.
 */
#include "platform/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

namespace sm::platform {

namespace {

class SystemFileCalls final : public FileCalls {
  public:
    int open(const char* path, int flags, mode_t mode) override {
        return ::open(path, flags, mode);
    }
    ssize_t read(int descriptor, void* into, size_t count) override {
        return ::read(descriptor, into, count);
    }
    ssize_t pread(int descriptor, void* into, size_t count, off_t offset) override {
        return ::pread(descriptor, into, count, offset);
    }
    ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) override {
        return ::pwrite(descriptor, bytes, count, offset);
    }
    int ftruncate(int descriptor, off_t length) override { return ::ftruncate(descriptor, length); }
    int fsync(int descriptor) override { return ::fsync(descriptor); }
    int close(int descriptor) override { return ::close(descriptor); }
};

} // namespace

// The object is built on the first call and shared by every later one; callers hold a reference
// and must not delete it.
FileCalls& system_file_calls() {
    static SystemFileCalls calls;
    return calls;
}

} // namespace sm::platform
