// The data tool run as its main runs it, with its output caught, beside a
// temporary folder for its files.
#pragma once

#include "../temp_folder.h"
#include "data_tool/command.h"

#include <sstream>
#include <string>
#include <vector>

namespace sm::tests {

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
