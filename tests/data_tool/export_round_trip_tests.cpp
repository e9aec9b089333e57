// export, then import of its CSV into an empty folder, gives back the year files
// byte for byte: a generated log of several years and the example year.
#include "tool_run.h"
#include "year_data/year_file_line.h"

#include <gtest/gtest.h>

namespace sm::tests {
namespace {

namespace fs = std::filesystem;

// Year files as the program writes them, with the number forms it writes.
void write_generated_log(const TempFolder& folder) {
    // Whole miles, a distance below one and up to three decimals give number texts of different
    // shapes. The list has seven entries, so it drifts against the months and run types, which
    // repeat every 12 and 5 runs.
    const float miles[] = {5.2f, .5f, 10, 13.1f, 3.107f, 26.2f, 6.25f};
    for (const int year : {1988, 1989, 2005}) {
        // Cutting the digits from the text keeps the leading zero of 2005, giving 05.DAT and not
        // 5.DAT.
        const std::string characters = std::to_string(year).substr(2);
        std::string bytes;
        for (int index = 0; index < 40; ++index) {
            year_data::EntryValues run;
            run.run_type = index % 5 == 0 ? "R" : "T";
            run.month = static_cast<float>(1 + index % 12);
            run.day = static_cast<std::int16_t>(1 + index % 28);
            run.miles = miles[index % 7];
            run.minutes = static_cast<float>(20 + (index * 7) % 200);
            run.seconds = static_cast<float>((index * 13) % 60);
            bytes += year_data::year_file_line(run, characters) + "\r\n";
        }
        folder.write(characters + ".DAT", bytes);
    }
}

// Exports the source folder, imports the CSV into an empty one and compares the two. The CSV lies
// in a third folder, so it is not counted among the restored files.
void expect_round_trip(const TempFolder& source) {
    const ToolResult exported = run_tool({"export", "--dir", source.path().string()});
    ASSERT_EQ(exported.status, 0) << exported.err;
    TempFolder restored;
    TempFolder work;
    work.write("runs.csv", exported.out);
    const ToolResult imported = run_tool(
        {"import", "--dir", restored.path().string(), (work.path() / "runs.csv").string()});
    // The skip, like a failed ASSERT, leaves only this helper, so callers should do nothing after
    // it.
    if (imported.status == 2 && imported.err.find("not built yet") != std::string::npos)
        GTEST_SKIP() << "import is not built yet";
    ASSERT_EQ(imported.status, 0) << imported.err;
    const auto count = [](const fs::path& folder) {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator{});
    };
    // The loop below walks the source files only; without this count an extra restored file would
    // go unnoticed.
    EXPECT_EQ(count(restored.path()), count(source.path()));
    for (const auto& entry : fs::directory_iterator(source.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(restored.read(name), source.read(name)) << name;
    }
}

TEST(ExportRoundTrip, AGeneratedLogOfSeveralYearsComesBackByteForByte) {
    TempFolder source;
    write_generated_log(source);
    expect_round_trip(source);
}

TEST(ExportRoundTrip, TheExampleYearComesBackByteForByte) {
    TempFolder source;
    // Exporting from a copy keeps other files of the examples folder out of the comparison.
    fs::copy_file(fs::path(STRIDEMETRICA_SOURCE_DIR) / "examples" / "89.DAT",
                  source.path() / "89.DAT");
    expect_round_trip(source);
}

} // namespace
} // namespace sm::tests
