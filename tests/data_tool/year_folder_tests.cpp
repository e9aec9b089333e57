// The year files of a folder: the century of a two-digit year, which names are
// year files, and each run's year, file and line as the program's load reads it.
#include "../temp_folder.h"
#include "data_tool/year_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sm::tests {
namespace {

namespace fs = std::filesystem;
using data_tool::full_year;
using data_tool::year_of_file_name;

// A year at or above the pivot belongs to the 1900s, one below it to the 2000s: with 70, 70 gives
// 1970 and 69 gives 2069. The ends of the range switch the split off: pivot 0 puts 5 in 1905, and
// pivot 100 puts 99 in 2099.
TEST(YearFolder, TwoDigitYearsTakeTheirCenturyFromThePivot) {
    struct Case {
        int two_digits;
        int pivot;
        int year;
    };
    const Case cases[] = {{89, 70, 1989}, {70, 70, 1970}, {69, 70, 2069}, {0, 70, 2000},
                          {99, 70, 1999}, {5, 0, 1905},   {99, 100, 2099}};
    for (const Case& c : cases)
        EXPECT_EQ(full_year(c.two_digits, c.pivot), c.year) << c.two_digits << " " << c.pivot;
    EXPECT_EQ(data_tool::year_file_name(1989), "89.DAT");
    // The zero in front must stay, since a name with a single digit is not taken as a year file.
    EXPECT_EQ(data_tool::year_file_name(2005), "05.DAT");
}

TEST(YearFolder, OnlyTwoDigitsAndDatNameAYearFile) {
    EXPECT_EQ(year_of_file_name("89.DAT"), 89);
    EXPECT_EQ(year_of_file_name("05.dat"), 5);
    // The whole name has to fit, so a backup such as 89.DAT.bak is not read as a second 1989. Only
    // the case of the letters is free.
    for (const char* name : {"1989.DAT", "9.DAT", "89.DAT.bak", "AB.DAT", "89.TXT", "89DAT"})
        EXPECT_FALSE(year_of_file_name(name)) << name;
}

TEST(YearFolder, RunsCarryTheLineTheyStartOnAndAFileThatCannotLoadGivesNone) {
    data_tool::YearFile file{"89.DAT", 1989};
    // The third run starts with spaces, which must not upset its line number. The file record
    // passed in is also where an error would be noted.
    const auto runs = data_tool::read_year_file(
        "T, 3  15 89 5.2  40  30 \r\nR, 4  1 89 3.1  19  5 \r\n  T, 4  2 89 6  48  0 \r\n", file);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].line, 1);
    EXPECT_EQ(runs[1].line, 2);
    EXPECT_EQ(runs[1].run.run_type, "R");
    // Miles are held in single precision, so 3.1 has to be compared as a float.
    EXPECT_FLOAT_EQ(runs[1].run.miles, 3.1f);
    EXPECT_EQ(runs[2].line, 3);
    EXPECT_FALSE(file.error_code);

    data_tool::YearFile damaged{"89.DAT", 1989};
    const std::string line = "T, 3  15 89 5.2  40  30 \r\n";
    std::string many;
    // 300 sound runs come first, to show that the line of the error is counted through a long file
    // and that not one of them is handed back when the load fails.
    for (int i = 0; i < 300; ++i)
        many += line;
    EXPECT_TRUE(data_tool::read_year_file(many + "T, 3\r\n", damaged).empty());
    EXPECT_EQ(damaged.error_code, 62);
    EXPECT_EQ(damaged.error_line, 301);
}

TEST(YearFolder, ReadsEveryYearFileInOrderOfTheirYears) {
    // Both outlive the inner block: what was read must still be usable after the folder is
    // removed, and the path is copied because the folder's own goes with it.
    fs::path gone;
    data_tool::YearFolder read;
    {
        TempFolder folder;
        folder.write("05.DAT", "T, 1  2 05 3  24  0 \r\n");
        folder.write("89.DAT", "R, 4  1 89 3.1  19  5 \r\n");
        folder.write("90.DAT", "T, 1\r\n");
        folder.write("notes.txt", "T, 1  2 05 3  24  0 \r\n");
        read = data_tool::read_year_folder(folder.path());
        gone = folder.path();
    }
    // notes.txt holds a valid run but is passed over for its name. 90.DAT stays in the list with
    // its error and gives no runs, hence three files but two runs. The order is by full year, so
    // 05.DAT comes last although its name sorts first.
    ASSERT_EQ(read.files.size(), 3u);
    EXPECT_EQ(read.files[0].year, 1989);
    EXPECT_EQ(read.files[1].year, 1990);
    EXPECT_EQ(read.files[1].error_code, 62);
    EXPECT_EQ(read.files[2].year, 2005);
    ASSERT_EQ(read.runs.size(), 2u);
    EXPECT_EQ(read.runs[0].file, "89.DAT");
    EXPECT_EQ(read.runs[1].year, 2005);
    // The folder was removed at the end of the block, so reading it again must report an error and
    // not an empty result.
    EXPECT_TRUE(data_tool::read_year_folder(gone).error);
}

} // namespace
} // namespace sm::tests
