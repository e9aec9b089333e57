// The desktop's folders: the state folder from the environment, and the data
// folder made with the sample year once, never over the user's own year files.
#include "programs/desktop_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace sm::programs {
namespace {

TEST(DesktopFolders, StateFolderFollowsXdgStateHome) {
    EXPECT_EQ(state_folder("/x/state", "/home/ann"),
              std::filesystem::path("/x/state/stridemetrica"));
    EXPECT_EQ(state_folder(nullptr, "/home/ann"),
              std::filesystem::path("/home/ann/.local/state/stridemetrica"));
    // A relative XDG_STATE_HOME is to be ignored.
    EXPECT_EQ(state_folder("state", "/home/ann"),
              std::filesystem::path("/home/ann/.local/state/stridemetrica"));
    EXPECT_FALSE(state_folder(nullptr, nullptr).has_value());
}

std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(DesktopFolders, DataFolderStartsWithTheSampleYearOnly) {
    const auto root =
        std::filesystem::temp_directory_path() / ("stridemetrica-data-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const auto sample = root / "89.DAT";
    std::ofstream(sample, std::ios::binary) << "sample\r\n";
    const auto folder = root / "Documents" / "STRIDEMETRICA";

    EXPECT_FALSE(prepare_data_folder(folder, sample).has_value());
    EXPECT_EQ(contents(folder / "89.DAT"), "sample\r\n");

    // The user's own files stay as they are: nothing is copied again.
    std::filesystem::remove(folder / "89.DAT");
    std::ofstream(folder / "90.dat", std::ios::binary) << "mine\r\n";
    EXPECT_FALSE(prepare_data_folder(folder, sample).has_value());
    EXPECT_FALSE(std::filesystem::exists(folder / "89.DAT"));

    // A folder that cannot be made is said.
    std::ofstream(root / "file", std::ios::binary) << "x";
    const auto failure = prepare_data_folder(root / "file" / "STRIDEMETRICA", sample);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("cannot make the folder"), std::string::npos);
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace sm::programs
