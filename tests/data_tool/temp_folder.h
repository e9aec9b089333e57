// A folder for a test's files, removed at the end, and the tool run with its
// output caught.
#pragma once

#include "data_tool/command.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace sm::tests {

// Owns one folder with a unique name for as long as the object lives, so tests can run side by
// side without meeting each other's files. Paths taken from it are useless once it is gone.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sm-data-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs a writable buffer.
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would remove the same folder a second time, or while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

    // Makes the folders in the name that are missing.
    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((m_path / name).parent_path());
        // Binary mode keeps the bytes as given. The unnamed stream closes at the end of this
        // statement, so the content can be read straight afterwards; an existing file is replaced.
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        write(name, std::string(bytes.begin(), bytes.end()));
    }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string, just like an empty file.
        std::ifstream stream(m_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

  private:
    std::filesystem::path m_path;
};

struct ToolResult {
    int status = 0;
    std::string out;
    std::string err;
};

inline ToolResult run_tool(const std::vector<std::string>& list) {
    std::ostringstream out;
    std::ostringstream err;
    data_tool::Streams streams{out, err};
    const int status = data_tool::run_tool(list, streams);
    return {status, out.str(), err.str()};
}

} // namespace sm::tests
