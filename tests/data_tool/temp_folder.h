// A folder of year files for a test, removed at the end, and the tool run on it
// with its output caught.
#pragma once

#include "data_tool/command.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace sm::tests {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sm-reports-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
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

inline ToolResult run_tool(std::initializer_list<std::string> arguments) {
    const std::vector<std::string> list(arguments);
    std::ostringstream out;
    std::ostringstream err;
    data_tool::Streams streams{out, err};
    const int status = data_tool::run_tool(list, streams);
    return {status, out.str(), err.str()};
}

} // namespace sm::tests
