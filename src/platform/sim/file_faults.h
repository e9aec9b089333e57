// A plan of file faults to inject: the next few operations of one kind on one
// file fail with a given errno. The simulator fills it from its script, and its
// file calls ask it before each call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sm::platform::sim {

enum class FileOperation { Open, Read, Write, Close };

class FileFaults {
  public:
    // The next `times` operations on the file fail with `error_number`. Faults
    // planned for the same operation and file are used up in the order added.
    void add(FileOperation operation, std::string_view name, int error_number, int times = 1);

    // The errno to inject into this operation, if one is planned; uses it up.
    // Names match by their last path component (after the last '/', '\' or
    // drive colon), ignoring case, as DOS names do.
    std::optional<int> take(FileOperation operation, std::string_view name);

    bool empty() const { return m_faults.empty(); }

  private:
    struct Fault {
        FileOperation operation;
        std::string name;
        int error_number;
        int times_left;
    };
    std::vector<Fault> m_faults;
};

} // namespace sm::platform::sim
