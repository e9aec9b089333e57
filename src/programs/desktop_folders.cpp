/*
 * Finds folders from the environment, the xdg-user-dir tool and the running program's own
 * location, and readies the data folder. Expected failures come back as values: a fallback path,
 * an empty optional or a message text. prepare_data_folder is the one function here that writes to
 * disk, and it takes both paths from its caller, as data_folder and sample_year_file supply them.
 */
#include "programs/desktop_folders.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace sm::programs {

namespace {

std::filesystem::path home_folder() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::filesystem::path(home)
                                            : std::filesystem::path("/");
}

bool holds_year_file(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that cannot be opened yields no entries here, so it counts as holding no year file.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string extension = entry.path().extension().string();
        // 89.dat counts as well as 89.DAT. The cast to unsigned char is needed because toupper is
        // undefined for negative char values.
        for (char& c : extension)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (extension == ".DAT")
            return true;
    }
    return false;
}

} // namespace

std::filesystem::path xdg_user_dir(std::string_view name) {
    const std::string command = "xdg-user-dir " + std::string(name) + " 2>/dev/null";
    std::string answer;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            answer += buffer;
        // A failed command may still have printed something, so its output is dropped and the home
        // folder is used.
        if (pclose(pipe) != 0)
            answer.clear();
    }
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r'))
        answer.pop_back();
    if (answer.empty() || answer.front() != '/')
        return home_folder();
    return answer;
}

std::optional<std::filesystem::path> state_folder(const char* xdg_state_home, const char* home) {
    if (xdg_state_home != nullptr && xdg_state_home[0] == '/')
        return std::filesystem::path(xdg_state_home) / "stridemetrica";
    if (home == nullptr || home[0] != '/')
        return std::nullopt;
    return std::filesystem::path(home) / ".local/state/stridemetrica";
}

std::filesystem::path data_folder() {
    return xdg_user_dir("DOCUMENTS") / "STRIDEMETRICA";
}

std::optional<std::string> prepare_data_folder(const std::filesystem::path& folder,
                                               const std::filesystem::path& sample_year) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "cannot make the folder " + folder.string() + ": " + error.message();
    // One year file is enough to keep the sample from being added beside a user's own log.
    if (holds_year_file(folder))
        return std::nullopt;
    std::filesystem::copy_file(sample_year, folder / sample_year.filename(), error);
    if (error)
        return "cannot copy the sample year " + sample_year.string() + " into " + folder.string() +
               ": " + error.message();
    return std::nullopt;
}

std::filesystem::path sample_year_file() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // A program at /usr/bin/stridemetrica looks for /usr/share/stridemetrica/89.DAT, whatever
        // the current folder is.
        const auto installed = program.parent_path().parent_path() / "share/stridemetrica/89.DAT";
        if (std::filesystem::exists(installed, error))
            return installed;
    }
    return STRIDEMETRICA_SOURCE_SAMPLE_YEAR;
}

} // namespace sm::programs
