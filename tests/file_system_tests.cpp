// The raw file access under the year files: the error codes, the append with its
// 1Ah rule and its cut-back, and the directory search.
#include "platform/file_system.h"
#include "platform/sim/faulty_file_calls.h"
#include "platform/sim/file_faults.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace sm::tests {
namespace {

namespace fs = std::filesystem;
using platform::ErrorCode;
using platform::FileSystem;

TEST(FileErrorCode, MapsEachPosixErrorToTheProgramsCode) {
    struct Case {
        int error_number;
        bool directory_exists;
        std::int16_t code;
    };
    const Case cases[] = {
        {ENOENT, true, 53}, {ENOENT, false, 76},   {ENOTDIR, true, 76}, {ENAMETOOLONG, true, 64},
        {EINVAL, true, 64}, {EILSEQ, true, 64},    {EIO, true, 71},     {ENXIO, true, 71},
        {ENODEV, true, 71}, {ENOMEDIUM, true, 71}, {ENOSPC, true, 61},  {EDQUOT, true, 61},
        {EACCES, true, 70}, {EROFS, true, 70},     {EISDIR, true, 75},  {EMFILE, true, 67},
        {EPROTO, true, 57}, {0, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<std::int16_t>(
                      platform::file_error_code(c.error_number, c.directory_exists)),
                  c.code)
            << "errno " << c.error_number;
}

TEST(FileSystem, OpenForReadingTellsTheFailuresApart) {
    TempFolder directory;
    fs::create_directory(directory.path() / "OLD.DAT");
    FileSystem files;
    files.set_current_directory(directory.path());
    EXPECT_EQ(files.open_for_reading("89.DAT"), ErrorCode::FileNotFound);
    EXPECT_EQ(files.open_for_reading("runs/89.DAT"), ErrorCode::PathNotFound);
    EXPECT_EQ(files.open_for_reading(std::string(300, '8') + ".DAT"), ErrorCode::BadFileName);
    EXPECT_EQ(files.open_for_reading("OLD.DAT"), ErrorCode::PathFileAccessError);
    EXPECT_FALSE(files.file_open());
    // Appending creates a missing file, but not a missing directory.
    EXPECT_EQ(files.open_for_appending("runs/89.DAT"), ErrorCode::PathNotFound);
    EXPECT_EQ(files.open_for_appending("89.DAT"), ErrorCode::None);
    EXPECT_TRUE(files.file_open());
    EXPECT_EQ(files.close_all(), ErrorCode::None);
    EXPECT_EQ(files.close_all(), ErrorCode::None);
    EXPECT_TRUE(fs::exists(directory.path() / "89.DAT"));
}

TEST(FileSystem, ReadsTheWholeFileInPieces) {
    TempFolder directory;
    const std::string content = "T, 3  15 89 5.2  40  30 \r\n";
    directory.write("89.DAT", content);
    FileSystem files;
    files.set_current_directory(directory.path());
    ASSERT_EQ(files.open_for_reading("89.DAT"), ErrorCode::None);
    std::string seen;
    std::uint8_t piece[10];
    std::size_t got = 0;
    do {
        ASSERT_EQ(files.read(piece, got), ErrorCode::None);
        seen.append(reinterpret_cast<const char*>(piece), got);
    } while (got > 0);
    EXPECT_EQ(seen, content);
}

TEST(FileSystem, AppendsWholeLinesAfterTheContentOrAtAnEndMarkerNearTheEnd) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    const std::string line = "T, 3  15 89 5.2  40  30 \r\n";
    const std::string far_back = "\x1A" + std::string(128, 'x');
    const Case cases[] = {
        {"empty file", "", line},
        {"after the content", line, line + line},
        {"at the first marker of the last 128 bytes", line + "\x1A\x1A junk", line + line},
        {"a marker at exactly 128 bytes from the end counts", "ab\x1A" + std::string(127, 'y'),
         "ab" + line},
        {"a marker further back: the line goes at it, where the load reads it", far_back, line},
    };
    for (const Case& c : cases) {
        TempFolder directory;
        directory.write("89.DAT", c.before);
        FileSystem files;
        files.set_current_directory(directory.path());
        ASSERT_EQ(files.open_for_appending("89.DAT"), ErrorCode::None) << c.what;
        EXPECT_EQ(files.write_line("T, 3  15 89 5.2  40  30 "), ErrorCode::None) << c.what;
        files.close_all();
        EXPECT_EQ(directory.read("89.DAT"), c.after) << c.what;
    }
}

// Three runs, then two 1Ah bytes with data between and after them: the load
// stops at the first, so lines go there, and what they drop is kept in a copy.
TEST(FileSystem, LinesGoAtTheFirstEndMarkerAndWhatTheyDropIsKeptInACopy) {
    const std::string runs =
        "T, 1  2 89 3  24  0 \r\nT, 1  9 89 4  33  0 \r\nR, 1  16 89 3.1  21  0 \r\n";
    const std::string damaged =
        runs + "\x1A" + std::string(30, 'a') + "\x1A" + std::string(120, 'b');
    const std::string first = "T, 2  1 89 5  40  0 ";
    const std::string second = "T, 2  2 89 6  48  0 ";
    TempFolder directory;
    directory.write("89.DAT", damaged);
    directory.write("89.DAT.bak", "an older copy");
    for (const std::string& line : {first, second}) {
        FileSystem files;
        files.set_current_directory(directory.path());
        ASSERT_EQ(files.open_for_appending("89.DAT"), ErrorCode::None);
        ASSERT_EQ(files.write_line(line), ErrorCode::None);
        ASSERT_EQ(files.close_all(), ErrorCode::None);
    }
    EXPECT_EQ(directory.read("89.DAT"), runs + first + "\r\n" + second + "\r\n");
    EXPECT_EQ(directory.read("89.DAT.bak"), "an older copy");
    EXPECT_EQ(directory.read("89.DAT.bak2"), damaged);
    EXPECT_FALSE(fs::exists(directory.path() / "89.DAT.bak3"));
}

// A write that fails puts back the bytes from the 1Ah on as well: the file is
// exactly as it was, and a later write still drops them.
TEST(FileSystem, AFailedWriteLeavesTheEndMarkerAndWhatFollowsIt) {
    const std::string runs = "T, 3  15 89 5.2  40  30 \r\n";
    const std::string tail = "\x1Ajunk after the end mark\r\n";
    for (const std::string& before : {runs + tail, runs + tail + std::string(200, 'z')}) {
        TempFolder directory;
        directory.write("89.DAT", before);
        platform::sim::FileFaults faults;
        platform::sim::FaultyFileCalls calls(faults);
        FileSystem files(calls);
        files.set_current_directory(directory.path());
        ASSERT_EQ(files.open_for_appending("89.DAT"), ErrorCode::None);
        faults.add(platform::sim::FileOperation::Write, "89.DAT", ENOSPC);
        EXPECT_EQ(files.write_line("R, 4  1 89 3  21  0 "), ErrorCode::DiskFull);
        EXPECT_EQ(directory.read("89.DAT"), before);
        EXPECT_EQ(files.write_line("R, 4  1 89 3  21  0 "), ErrorCode::None);
        files.close_all();
        EXPECT_EQ(directory.read("89.DAT"), runs + "R, 4  1 89 3  21  0 \r\n");
    }
}

TEST(FileSystem, OpeningForAppendingLeavesTheFileAsItWasUntilALineIsWritten) {
    TempFolder directory;
    directory.write("89.DAT", "T,\x1A tail");
    FileSystem files;
    files.set_current_directory(directory.path());
    ASSERT_EQ(files.open_for_appending("89.DAT"), ErrorCode::None);
    files.close_all();
    EXPECT_EQ(directory.read("89.DAT"), "T,\x1A tail");
}

TEST(FileSystem, SearchListsMatchingNamesSortedWithDirectoriesMarked) {
    TempFolder directory;
    for (const char* name : {"90.DAT", "89.DAT", "notes.txt", "89.dat", ".hidden.DAT", "X.DATA"})
        directory.write(name, "");
    fs::create_directory(directory.path() / "OLD.DAT");
    FileSystem files;
    files.set_current_directory(directory.path());
    std::vector<platform::DirectoryEntry> entries;
    ASSERT_EQ(files.search("*.DAT", entries), ErrorCode::None);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "89.DAT");
    EXPECT_EQ(entries[1].name, "90.DAT");
    EXPECT_EQ(entries[2].name, "OLD.DAT");
    EXPECT_FALSE(entries[0].is_directory);
    EXPECT_TRUE(entries[2].is_directory);
    EXPECT_EQ(files.current_directory(), fs::canonical(directory.path()).string());
    EXPECT_GT(files.free_bytes(), 0u);
}

TEST(FileSystem, InjectedFailuresReportTheirCodesAndLeaveTheFileWhole) {
    TempFolder directory;
    const std::string line = "T, 3  15 89 5.2  40  30 \r\n";
    directory.write("89.DAT", line);
    platform::sim::FileFaults faults;
    platform::sim::FaultyFileCalls calls(faults);
    FileSystem files(calls);
    files.set_current_directory(directory.path());

    faults.add(platform::sim::FileOperation::Open, "89.DAT", EIO);
    EXPECT_EQ(files.open_for_appending("89.DAT"), ErrorCode::DiskNotReady);
    ASSERT_EQ(files.open_for_appending("89.DAT"), ErrorCode::None);
    // A failed write puts part of the line into the file first; it is cut back.
    faults.add(platform::sim::FileOperation::Write, "89.dat", ENOSPC);
    EXPECT_EQ(files.write_line("R, 4  1 89 3  21  0 "), ErrorCode::DiskFull);
    EXPECT_EQ(directory.read("89.DAT"), line);
    EXPECT_EQ(files.write_line("R, 4  1 89 3  21  0 "), ErrorCode::None);
    // A close that fails reports it; the file is closed all the same, as a
    // descriptor is after a failed close, and closing again does nothing.
    faults.add(platform::sim::FileOperation::Close, "89.DAT", EIO);
    EXPECT_EQ(files.close_all(), ErrorCode::DiskNotReady);
    EXPECT_FALSE(files.file_open());
    EXPECT_EQ(files.close_all(), ErrorCode::None);
    EXPECT_EQ(directory.read("89.DAT"), line + "R, 4  1 89 3  21  0 \r\n");

    faults.add(platform::sim::FileOperation::Read, "89.DAT", ENOENT);
    ASSERT_EQ(files.open_for_reading("89.DAT"), ErrorCode::None);
    std::uint8_t piece[8];
    std::size_t got = 0;
    EXPECT_EQ(files.read(piece, got), ErrorCode::FileNotFound);
    EXPECT_EQ(files.read(piece, got), ErrorCode::None);
    EXPECT_EQ(got, 8u);
}

// On a file system that really fills up, the write of a line that only partly
// fits is cut back, so the file keeps exactly its earlier lines.
TEST(FileSystem, AFullDiskCutsTheFileBackToItsLengthBeforeTheWrite) {
    if (::getuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    TempFolder directory;
    const std::string mount_point = directory.path().string();
    if (::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    struct Unmount {
        std::string point;
        ~Unmount() { ::umount2(point.c_str(), MNT_DETACH); }
    } unmount{mount_point};

    // One page for another file, one for the year file: the disk is then full
    // except for the rest of the year file's page.
    directory.write("OTHER", std::string(4096, 'o'));
    FileSystem files;
    files.set_current_directory(mount_point);
    ASSERT_EQ(files.open_for_appending("89.DAT"), ErrorCode::None);
    ASSERT_EQ(files.write_line(std::string(4078, 'x')), ErrorCode::None);
    const std::string before = directory.read("89.DAT");
    ASSERT_EQ(before.size(), 4080u);

    EXPECT_EQ(files.write_line("T, 3  15 89 5.2  40  30 "), ErrorCode::DiskFull);
    EXPECT_TRUE(directory.read("89.DAT") == before);
    // A line that fits still goes in afterwards.
    EXPECT_EQ(files.write_line("R,"), ErrorCode::None);
    files.close_all();
    EXPECT_TRUE(directory.read("89.DAT") == before + "R,\r\n");
}

} // namespace
} // namespace sm::tests
