// The folders of a desktop user that the window program uses: the data folder
// for the year files, the pictures folder for screenshots, the state folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sm::programs {

// The user's folder of the given xdg-user-dirs name (DOCUMENTS, PICTURES), as
// xdg-user-dir tells it; the home folder when it cannot tell.
std::filesystem::path xdg_user_dir(std::string_view name);

// $XDG_STATE_HOME/stridemetrica, or ~/.local/state/stridemetrica when that is
// unset or not absolute; nothing without a home folder.
std::optional<std::filesystem::path> state_folder(const char* xdg_state_home, const char* home);

// The data folder: STRIDEMETRICA in the documents folder.
std::filesystem::path data_folder();

// Makes the folder when missing and, when it holds no year file (*.DAT), copies
// the sample year into it. Returns what went wrong, if anything.
std::optional<std::string> prepare_data_folder(const std::filesystem::path& folder,
                                               const std::filesystem::path& sample_year);

// The sample year: beside the installed program in ../share/stridemetrica, else
// the source tree's examples/ (a program run from its build folder).
std::filesystem::path sample_year_file();

} // namespace sm::programs
