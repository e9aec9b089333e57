// The page's file calls: the system's own (emscripten's file system in memory),
// except that a flush also copies the year files to the browser's storage and
// waits until they are there, so a confirmed run survives the tab's closing.
#pragma once

#include "platform/file_calls.h"

namespace sm::platform::web {

class StoredFileCalls final : public FileCalls {
  public:
    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int descriptor, void* into, size_t count) override;
    ssize_t pread(int descriptor, void* into, size_t count, off_t offset) override;
    ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) override;
    int ftruncate(int descriptor, off_t length) override;
    // Fails with EIO when the browser's storage does not take the files.
    int fsync(int descriptor) override;
    int close(int descriptor) override;

  private:
    FileCalls& m_system = system_file_calls();
};

} // namespace sm::platform::web
