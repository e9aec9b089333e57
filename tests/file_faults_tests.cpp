// The plan of file faults that the file services consult before each operation.
#include "platform/sim/file_faults.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace sm::tests {
namespace {

using platform::sim::FileFaults;
using platform::sim::FileOperation;

TEST(FileFaults, EachFaultIsUsedUpByItsOwnOperationOnItsOwnFile) {
    FileFaults faults;
    // The count of 2 makes this fault strike twice before the next one for the same file has its
    // turn; without a count a fault strikes once.
    faults.add(FileOperation::Write, "89.DAT", ENOSPC, 2);
    faults.add(FileOperation::Write, "89.dat", EIO);
    faults.add(FileOperation::Open, "sub/90.DAT", EACCES);

    // A different operation or a different file gets nothing and uses nothing up.
    EXPECT_EQ(faults.take(FileOperation::Read, "89.DAT"), std::nullopt);
    EXPECT_EQ(faults.take(FileOperation::Write, "88.DAT"), std::nullopt);
    // Only the last part of a name counts, in either case: folders, backslashes and a drive letter
    // are ignored on both sides, so sub/90.DAT is met by B:90.dat.
    EXPECT_EQ(faults.take(FileOperation::Write, "/home/runner/89.Dat"), ENOSPC);
    EXPECT_EQ(faults.take(FileOperation::Write, "A:\\89.DAT"), ENOSPC);
    EXPECT_EQ(faults.take(FileOperation::Write, "89.DAT"), EIO);
    EXPECT_EQ(faults.take(FileOperation::Write, "89.DAT"), std::nullopt);
    EXPECT_EQ(faults.take(FileOperation::Open, "B:90.dat"), EACCES);
    EXPECT_TRUE(faults.empty());
}

} // namespace
} // namespace sm::tests
