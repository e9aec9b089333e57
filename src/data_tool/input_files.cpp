/*
 * Turns the PATH arguments into a flat list of files and reads a single file into memory.
 * find_input_files expands each folder through files_of_folder and keys each path by identity_of,
 * so two spellings of one file make one entry. Problems with a path are gathered beside the files
 * and do not stop the search. read_input_file works apart from the search and puts a failure into
 * the content it returns.
 */
#include "data_tool/input_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace sm::data_tool {

namespace fs = std::filesystem;

namespace {

std::string identity_of(const std::string& path) {
    std::error_code error;
    // Resolves links and dots, so a link and its target share one key; a path that cannot be
    // resolved is its own key.
    const fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

std::vector<std::string> files_of_folder(const std::string& folder,
                                         std::vector<InputProblem>& problems) {
    std::vector<std::string> found;
    std::error_code error;
    fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied,
                                             error);
    if (error) {
        problems.push_back({folder, error.message()});
        return found;
    }
    for (; entries != fs::recursive_directory_iterator(); entries.increment(error)) {
        if (error) {
            problems.push_back({folder, error.message()});
            break;
        }
        const fs::directory_entry& entry = *entries;
        const std::string name = entry.path().filename().string();
        if (!name.empty() && name.front() == '.') {
            // Skipping the entry alone is not enough: the next increment would still go down into
            // a hidden folder.
            if (entry.is_directory(error))
                entries.disable_recursion_pending();
            continue;
        }
        if (entry.is_regular_file(error))
            found.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting gives the same list each time.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

InputFiles find_input_files(const std::vector<PathArgument>& paths) {
    InputFiles inputs;
    std::map<std::string, std::size_t> seen;
    const auto add = [&](const std::string& path, RunKind kind, bool named) {
        // The size is taken before push_back, so it is the new entry's index. A repeated path
        // keeps its first spelling and named flag, but Race wins in either order.
        const auto [place, added] = seen.emplace(identity_of(path), inputs.files.size());
        if (added)
            inputs.files.push_back({path, kind, named});
        else if (kind == RunKind::Race)
            inputs.files[place->second].kind = RunKind::Race;
    };
    for (const PathArgument& argument : paths) {
        std::error_code error;
        const fs::file_status status = fs::status(argument.path, error);
        if (error || !fs::exists(status)) {
            inputs.problems.push_back({argument.path, "no such file or folder"});
        } else if (fs::is_directory(status)) {
            for (const std::string& path : files_of_folder(argument.path, inputs.problems))
                add(path, argument.kind, false);
        } else {
            add(argument.path, argument.kind, true);
        }
    }
    return inputs;
}

FileContent read_input_file(const std::string& path) {
    FileContent content;
    // Without O_NONBLOCK, opening a named pipe that has no writer would block before the file type
    // could be checked.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        content.error = std::strerror(errno);
        return content;
    }
    struct stat status {};
    // Asks the open descriptor, not the path, so the checks hold for the very file that is read.
    if (::fstat(descriptor, &status) != 0) {
        content.error = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        content.error = "not a regular file";
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest_input_bytes) {
        content.error = "larger than 256 MiB";
    } else {
        content.bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < content.bytes.size()) {
            const ssize_t got =
                ::read(descriptor, content.bytes.data() + done, content.bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                content.error = std::strerror(errno);
                break;
            }
            // The file has shrunk since fstat; the resize below then drops the unread tail.
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        content.bytes.resize(done);
    }
    ::close(descriptor);
    return content;
}

} // namespace sm::data_tool
