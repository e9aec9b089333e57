// The files an import reads: the PATHs of the command line, folders searched
// recursively in name order, each file once.
#pragma once

#include "data_tool/import_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sm::data_tool {

struct InputFile {
    std::string path;
    RunKind kind = RunKind::Training;
    // Named on the command line itself, not found in a folder.
    bool named = false;
};

struct InputProblem {
    std::string path;
    std::string reason;
};

struct InputFiles {
    std::vector<InputFile> files;
    // PATHs that do not exist, folders that cannot be read.
    std::vector<InputProblem> problems;
};

// Hidden names (a leading point) in folders are left out, and symbolic links to
// folders are not followed, so a link loop cannot hold the search up.
InputFiles find_input_files(const std::vector<PathArgument>& paths);

inline constexpr std::uintmax_t largest_input_bytes = std::uintmax_t{256} << 20;

// The file's bytes, or why it cannot be read (also: larger than 256 MiB).
struct FileContent {
    std::vector<std::uint8_t> bytes;
    std::optional<std::string> error;
};
FileContent read_input_file(const std::string& path);

} // namespace sm::data_tool
