// The raw file access under the year files: the error codes, the append with its
// 1Ah rule and its cut-back, and the directory search.
#include "platform/file_faults.h"
#include "platform/file_system.h"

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
using platform::FileSystem;
namespace file_error = platform::file_error;

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDirectory {
  public:
    ScratchDirectory() {
        std::string pattern = (fs::temp_directory_path() / "sm-files-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream file(m_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

  private:
    fs::path m_path;
};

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
        EXPECT_EQ(platform::file_error_code(c.error_number, c.directory_exists), c.code)
            << "errno " << c.error_number;
}

TEST(FileSystem, OpenForReadingTellsTheFailuresApart) {
    ScratchDirectory directory;
    fs::create_directory(directory.path() / "OLD.DAT");
    FileSystem files;
    files.set_current_directory(directory.path());
    EXPECT_EQ(files.open_for_reading("89.DAT"), file_error::file_not_found);
    EXPECT_EQ(files.open_for_reading("runs/89.DAT"), file_error::path_not_found);
    EXPECT_EQ(files.open_for_reading(std::string(300, '8') + ".DAT"), file_error::bad_file_name);
    EXPECT_EQ(files.open_for_reading("OLD.DAT"), file_error::path_file_access_error);
    EXPECT_FALSE(files.file_open());
    // Appending creates a missing file, but not a missing directory.
    EXPECT_EQ(files.open_for_appending("runs/89.DAT"), file_error::path_not_found);
    EXPECT_EQ(files.open_for_appending("89.DAT"), file_error::none);
    EXPECT_TRUE(files.file_open());
    EXPECT_EQ(files.close_all(), file_error::none);
    EXPECT_EQ(files.close_all(), file_error::none);
    EXPECT_TRUE(fs::exists(directory.path() / "89.DAT"));
}

TEST(FileSystem, ReadsTheWholeFileInPieces) {
    ScratchDirectory directory;
    const std::string content = "T, 3  15 89 5.2  40  30 \r\n";
    directory.write("89.DAT", content);
    FileSystem files;
    files.set_current_directory(directory.path());
    ASSERT_EQ(files.open_for_reading("89.DAT"), file_error::none);
    std::string seen;
    std::uint8_t piece[10];
    std::size_t got = 0;
    do {
        ASSERT_EQ(files.read(piece, got), file_error::none);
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
        {"a marker further back is content", far_back, far_back + line},
    };
    for (const Case& c : cases) {
        ScratchDirectory directory;
        directory.write("89.DAT", c.before);
        FileSystem files;
        files.set_current_directory(directory.path());
        ASSERT_EQ(files.open_for_appending("89.DAT"), file_error::none) << c.what;
        EXPECT_EQ(files.write_line("T, 3  15 89 5.2  40  30 "), file_error::none) << c.what;
        files.close_all();
        EXPECT_EQ(directory.read("89.DAT"), c.after) << c.what;
    }
}

TEST(FileSystem, OpeningForAppendingLeavesTheFileAsItWasUntilALineIsWritten) {
    ScratchDirectory directory;
    directory.write("89.DAT", "T,\x1A tail");
    FileSystem files;
    files.set_current_directory(directory.path());
    ASSERT_EQ(files.open_for_appending("89.DAT"), file_error::none);
    files.close_all();
    EXPECT_EQ(directory.read("89.DAT"), "T,\x1A tail");
}

TEST(FileSystem, SearchListsMatchingNamesSortedWithDirectoriesMarked) {
    ScratchDirectory directory;
    for (const char* name : {"90.DAT", "89.DAT", "notes.txt", "89.dat", ".hidden.DAT", "X.DATA"})
        directory.write(name, "");
    fs::create_directory(directory.path() / "OLD.DAT");
    FileSystem files;
    files.set_current_directory(directory.path());
    std::vector<platform::DirectoryEntry> entries;
    ASSERT_EQ(files.search("*.DAT", entries), file_error::none);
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
    ScratchDirectory directory;
    const std::string line = "T, 3  15 89 5.2  40  30 \r\n";
    directory.write("89.DAT", line);
    platform::FileFaults faults;
    FileSystem files;
    files.set_current_directory(directory.path());
    files.set_faults(&faults);

    faults.add(platform::FileOperation::Open, "89.DAT", EIO);
    EXPECT_EQ(files.open_for_appending("89.DAT"), file_error::disk_not_ready);
    ASSERT_EQ(files.open_for_appending("89.DAT"), file_error::none);
    // A failed write puts part of the line into the file first; it is cut back.
    faults.add(platform::FileOperation::Write, "89.dat", ENOSPC);
    EXPECT_EQ(files.write_line("R, 4  1 89 3  21  0 "), file_error::disk_full);
    EXPECT_EQ(directory.read("89.DAT"), line);
    EXPECT_EQ(files.write_line("R, 4  1 89 3  21  0 "), file_error::none);
    // A close that fails leaves the file open, so that it can be closed again.
    faults.add(platform::FileOperation::Close, "89.DAT", EIO);
    EXPECT_EQ(files.close_all(), file_error::disk_not_ready);
    EXPECT_TRUE(files.file_open());
    EXPECT_EQ(files.close_all(), file_error::none);
    EXPECT_EQ(directory.read("89.DAT"), line + "R, 4  1 89 3  21  0 \r\n");

    faults.add(platform::FileOperation::Read, "89.DAT", ENOENT);
    ASSERT_EQ(files.open_for_reading("89.DAT"), file_error::none);
    std::uint8_t piece[8];
    std::size_t got = 0;
    EXPECT_EQ(files.read(piece, got), file_error::file_not_found);
    EXPECT_EQ(files.read(piece, got), file_error::none);
    EXPECT_EQ(got, 8u);
}

// The step a backend adds after each flushed line (the browser copies the files
// to its storage there): it runs once a line, and its failure fails the write
// like a failed flush, with the line cut back.
TEST(FileSystem, TheLineFlushStepRunsAfterEachLineAndItsFailureFailsTheWrite) {
    struct CountingFlush : platform::LineFlush {
        int calls = 0;
        int answer = 0;
        int after_line_flushed() override {
            ++calls;
            return answer;
        }
    };
    ScratchDirectory directory;
    CountingFlush flush;
    FileSystem files;
    files.set_current_directory(directory.path());
    files.set_line_flush(&flush);
    ASSERT_EQ(files.open_for_appending("89.DAT"), file_error::none);
    EXPECT_EQ(files.write_line("T, 3  15 89 5.2  40  30 "), file_error::none);
    EXPECT_EQ(flush.calls, 1);
    flush.answer = EIO;
    EXPECT_EQ(files.write_line("R, 4  1 89 3  21  0 "), file_error::disk_not_ready);
    EXPECT_EQ(flush.calls, 2);
    EXPECT_EQ(files.close_all(), file_error::none);
    EXPECT_EQ(directory.read("89.DAT"), "T, 3  15 89 5.2  40  30 \r\n");
}

// On a file system that really fills up, the write of a line that only partly
// fits is cut back, so the file keeps exactly its earlier lines.
TEST(FileSystem, AFullDiskCutsTheFileBackToItsLengthBeforeTheWrite) {
    if (::getuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    ScratchDirectory directory;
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
    ASSERT_EQ(files.open_for_appending("89.DAT"), file_error::none);
    ASSERT_EQ(files.write_line(std::string(4078, 'x')), file_error::none);
    const std::string before = directory.read("89.DAT");
    ASSERT_EQ(before.size(), 4080u);

    EXPECT_EQ(files.write_line("T, 3  15 89 5.2  40  30 "), file_error::disk_full);
    EXPECT_TRUE(directory.read("89.DAT") == before);
    // A line that fits still goes in afterwards.
    EXPECT_EQ(files.write_line("R,"), file_error::none);
    files.close_all();
    EXPECT_TRUE(directory.read("89.DAT") == before + "R,\r\n");
}

} // namespace
} // namespace sm::tests
