// The simulator's file calls: the system's own, except those that the script's
// plan of faults makes fail.
#pragma once

#include "platform/file_calls.h"
#include "platform/sim/file_faults.h"

#include <map>
#include <string>

namespace sm::platform::sim {

class FaultyFileCalls final : public FileCalls {
  public:
    explicit FaultyFileCalls(FileFaults& faults) : m_faults(faults) {}

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int descriptor, void* into, size_t count) override;
    ssize_t pread(int descriptor, void* into, size_t count, off_t offset) override;
    // A failed write puts part of its bytes into the file first, as a real one may.
    ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) override;
    int ftruncate(int descriptor, off_t length) override;
    int fsync(int descriptor) override;
    int close(int descriptor) override;

  private:
    // The errno planned for this operation on the descriptor's file, or 0.
    int planned_error(FileOperation operation, int descriptor);

    FileFaults& m_faults;
    FileCalls& m_system = system_file_calls();
    // The name each open descriptor was opened by.
    std::map<int, std::string> m_names;
};

} // namespace sm::platform::sim
