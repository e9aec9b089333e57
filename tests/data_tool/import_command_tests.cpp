// The import command as a runner meets it: usage errors, --dry-run, damaged and
// unreadable files, year files it must not touch, a second import, an import
// killed at any moment, and the real files of the import corpus.
#include "data_tool/import_options.h"
#include "data_tool/year_folder.h"
#include "import_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sm::tests {
namespace {

// Runs the import command on temporary folders and checks its exit status, its messages and the
// exact bytes of the year files it leaves. Activity files go into one folder and the year files
// into another, so a whole result can be read back and compared. Status 0 stands for an import
// without trouble, 1 for one that met files it could not use, and 2 for a usage error. Tests that
// expect exact dated lines set the zone to UTC0 first; those that compare two imports need only
// the same zone for both.
constexpr std::int64_t march_5_2019 = 1551744000;

// Maps each name in the folder to its bytes, so that comparing two maps shows a changed byte, a
// missing file and a leftover file alike.
std::map<std::string, std::string> files_of(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        files[entry.path().filename().string()] = folder.read(entry.path().filename().string());
    return files;
}

TEST(ImportCommand, UsageErrorsAndHelp) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    };
    // A usage error ends with 2 whatever the paths name; a.fit is not created here. The offset
    // needs its sign, so 5 is refused, and +15:00 is refused although its form is right.
    const Case cases[] = {
        {{}, 2, "no PATH to import"},
        {{"--bogus", "a.fit"}, 2, "unknown option --bogus"},
        {{"a.fit", "--dir"}, 2, "--dir needs a value"},
        {{"--pivot", "x", "a.fit"}, 2, "--pivot wants a number from 0 to 100"},
        {{"--utc-offset", "5", "a.fit"}, 2, "--utc-offset wants +HH:MM"},
        {{"--utc-offset=+15:00", "a.fit"}, 2, "--utc-offset wants +HH:MM"},
        {{"--units", "yd", "a.fit"}, 2, "--units wants km or mi"},
        {{"--dry-run=yes", "a.fit"}, 2, "--dry-run takes no value"},
        {{"--dir", "/no/such/folder", "a.fit"}, 2, "is not a folder"},
        {{"--help"}, 0, "--merge-days"},
    };
    for (const Case& c : cases) {
        const ToolResult outcome = run_import(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.says;
        // Both streams are searched as one text, so a case does not depend on which of them
        // carries the help or the error.
        EXPECT_NE((outcome.out + outcome.err).find(c.says), std::string::npos)
            << outcome.out << outcome.err;
    }
    // The sign covers the minutes too: -05:30 is -(5 * 3600 + 30 * 60) = -19800. The colon and the
    // minutes may be left out.
    EXPECT_EQ(data_tool::parse_utc_offset("-05:30"), -19800);
    EXPECT_EQ(data_tool::parse_utc_offset("+0200"), 7200);
    EXPECT_EQ(data_tool::parse_utc_offset("+1"), 3600);
}

TEST(ImportCommand, DryRunShowsTheLinesAndWritesNothing) {
    const TimeZone zone("UTC0");
    TempFolder input;
    TempFolder years;
    input.write("run.gpx", gpx_file("2019-03-06T18:00:00Z", "2019-03-06T18:25:00Z"));
    const ToolResult outcome =
        run_import({"--dry-run", "--dir", years.path().string(), input.path().string()});
    EXPECT_EQ(outcome.status, 0);
    // The track's 5003.8 metres are 3.109 miles, written 3.11, and 18:00 to 18:25 gives 25 minutes
    // and 0 seconds. The preview indents the line and ends it with a plain newline, where the year
    // file has CR LF.
    EXPECT_NE(outcome.out.find("19.DAT would get 1 line:\n  T, 3  6 19 3.11  25  0 \n"),
              std::string::npos)
        << outcome.out;
    EXPECT_TRUE(files_of(years).empty());
}

TEST(ImportCommand, DamagedAndUnreadableFilesAreNamedAndTheRestIsImported) {
    const TimeZone zone("UTC0");
    TempFolder input;
    TempFolder years;
    const std::vector<std::uint8_t> fit =
        fit_file({march_5_2019 + 7 * 3600, 5000, 1500, 1500, 1, 0, std::nullopt});
    // Only the first 60 bytes are kept, so the file breaks off early. Whole, it would have given a
    // line for March 5, which the exact check of 19.DAT below would show.
    input.write("cut.fit", std::string(fit.begin(), fit.begin() + 60));
    input.write("notes.txt", "not a run");
    input.write("2100.gpx", gpx_file("2100-01-01T08:00:00Z", "2100-01-01T08:25:00Z"));
    input.write("ok.gpx", gpx_file("2019-03-06T18:00:00Z", "2019-03-06T18:25:00Z"));
    // The folder and a path that does not exist go in together: the missing one must be reported
    // without stopping the import of the folder.
    const ToolResult outcome =
        run_import({"--dir", years.path().string(), input.path().string(), input / "missing.fit"});
    // One bad file is enough for status 1, even though ok.gpx is imported.
    EXPECT_EQ(outcome.status, 1);
    for (const char* name : {"cut.fit", "2100.gpx", "missing.fit"})
        EXPECT_NE(outcome.err.find(name), std::string::npos) << name << "\n" << outcome.err;
    // Found in a folder, a file of another kind is only counted.
    EXPECT_EQ(outcome.err.find("notes.txt"), std::string::npos);
    EXPECT_EQ(years.read("19.DAT"), "T, 3  6 19 3.11  25  0 \r\n");
    // Named on the command line, it is trouble.
    EXPECT_EQ(run_import({"--dir", years.path().string(), input / "notes.txt"}).status, 1);
}

TEST(ImportCommand, AYearFileThatCannotBeLoadedIsLeftAsItIs) {
    const TimeZone zone("UTC0");
    TempFolder input;
    TempFolder years;
    // This line stops after the miles and has no time, so the reader refuses the file.
    years.write("19.DAT", "T, 3  5 19 6.2\r\n");
    // This line is complete but lacks the closing space and the line end, so text appended here
    // would run on from its last number. The file can be read and still must not be extended.
    years.write("20.DAT", "T, 3  5 20 6.2  48  0");
    input.write("a.gpx", gpx_file("2019-03-06T18:00:00Z", "2019-03-06T18:25:00Z"));
    input.write("b.gpx", gpx_file("2020-03-06T18:00:00Z", "2020-03-06T18:25:00Z"));
    input.write("c.gpx", gpx_file("2021-03-06T18:00:00Z", "2021-03-06T18:25:00Z"));
    const ToolResult outcome = run_import({"--dir", years.path().string(), input.path().string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("19.DAT cannot be loaded"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("20.DAT ends in a way"), std::string::npos) << outcome.err;
    EXPECT_EQ(years.read("19.DAT"), "T, 3  5 19 6.2\r\n");
    EXPECT_EQ(years.read("20.DAT"), "T, 3  5 20 6.2  48  0");
    // Trouble with two years does not hold back the third: 21.DAT is created with its run.
    EXPECT_EQ(years.read("21.DAT"), "T, 3  6 21 3.11  25  0 \r\n");
}

// An archive of two years: most days a run, some days two, a few runs as FIT and GPX.
void write_archive(const TempFolder& input, int runs) {
    // Starts lie two days apart at 06:00 UTC. 60 runs end on July 1, 2019 and stay in one year
    // file; 200 runs reach into April 2020 and need a second one, so a kill can also fall between
    // two files.
    for (int index = 0; index < runs; ++index) {
        const std::int64_t start = march_5_2019 + index * 2 * 86400 + 6 * 3600;
        // Distances cycle from 4000 to 10000 metres. The timer takes 0.3 seconds a metre, so 4000
        // metres last 1200 seconds, a steady 5:00 a kilometre.
        const double metres = 4000 + index % 7 * 1000;
        input.write("fit/" + std::to_string(1000 + index) + ".fit",
                    fit_file({start, metres, metres * 0.3, metres * 0.31, 1, 0, 3600}));
        // A second run 12 hours after the first. It carries no local time, so its date comes from
        // the machine's zone, while the morning file brings its own offset of one hour.
        if (index % 5 == 0)
            input.write("fit/" + std::to_string(1000 + index) + "b.fit",
                        fit_file({start + 12 * 3600, metres, metres * 0.3, metres * 0.31, 1, 0,
                                  std::nullopt}));
        // These GPX files share one start and one track under different names, so the import meets
        // the same run many times over.
        if (index % 9 == 0)
            input.write("gpx/" + std::to_string(index) + ".gpx",
                        gpx_file("2019-01-01T00:00:00Z", "2019-01-01T00:25:00Z", "running"));
    }
}

TEST(ImportCommand, ASecondImportAddsNothing) {
    TempFolder input;
    TempFolder years;
    write_archive(input, 60);
    const std::vector<std::string> arguments = {"--dir", years.path().string(),
                                                input.path().string()};
    EXPECT_EQ(run_import(arguments).status, 0);
    const auto first = files_of(years);
    const ToolResult again = run_import(arguments);
    EXPECT_EQ(again.status, 0);
    // The bytes must be the same, not just the count of runs: nothing is rewritten or put in
    // another order.
    EXPECT_EQ(files_of(years), first);
    EXPECT_NE(again.out.find("2019  19.DAT          0"), std::string::npos) << again.out;
}

TEST(ImportCommand, AnImportKilledAtAnyMomentAndRunAgainEndsTheSame) {
    TempFolder input;
    write_archive(input, 200);
    TempFolder reference;
    // The kills fall from shortly before the first write to after the last.
    using std::chrono::microseconds;
    const auto timed = [&](std::vector<std::string> arguments) {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(run_import(arguments).status, 0);
        return std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - started)
            .count();
    };
    // The dry run has to be timed first, while the reference folder is still empty. It reads and
    // plans without writing, so its time tells roughly when the first write of a real import
    // comes.
    const long reading =
        timed({"--dry-run", "--dir", reference.path().string(), input.path().string()});
    const long whole = timed({"--dir", reference.path().string(), input.path().string()});
    const auto expected = files_of(reference);
    // On a loaded machine the dry run may take longer than the import itself.
    const long first_kill = std::min(reading * 3 / 4, whole / 2);
    std::uniform_int_distribution<long> moment(first_kill, std::max(first_kill + 1, whole * 5 / 4));

    // The fixed seed repeats the random sequence, but the moments still scale with the times
    // measured above.
    std::mt19937 random(12);
    int partial = 0;
    for (int round = 0; round < 20; ++round) {
        TempFolder years;
        // A line that was there before the import, 22 bytes with its CR LF. It must survive both
        // the kill and the second import.
        years.write("19.DAT", "T, 1  2 19 3  24  0 \r\n");
        const std::vector<std::string> arguments = {"--dir", years.path().string(),
                                                    input.path().string()};
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so neither the destructors of its copied folder objects
        // nor the rest of the test program run in it.
        if (child == 0) {
            run_import(arguments);
            ::_exit(0);
        }
        std::this_thread::sleep_for(microseconds(moment(random)));
        ::kill(child, SIGKILL);
        // Waiting makes sure the child is gone before its files are read. Until then its process
        // id stays taken, so the kill cannot reach another process even when the import had
        // already ended.
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto killed = files_of(years);
        // More than 22 bytes, or a second file, means that writing had begun. The count is only
        // printed, since it depends on the machine's speed.
        if (killed.size() > 1 || killed.at("19.DAT").size() > 22)
            ++partial;
        EXPECT_EQ(run_import(arguments).status, 0);
        auto result = files_of(years);
        ASSERT_EQ(result["19.DAT"].rfind("T, 1  2 19 3  24  0 \r\n", 0), 0u);
        // Without the older line the folder must equal the reference, which began empty. Comparing
        // whole maps also catches a file the killed import left behind.
        result["19.DAT"].erase(0, 22);
        EXPECT_EQ(result, expected) << "round " << round;
    }
    std::cout << partial << " of 20 kills came after the first line was written\n";
}

TEST(ImportCommand, TheImportCorpus) {
    // The corpus lies outside the source tree, so the test is skipped where it is absent.
    const fs::path corpus = fs::path(STRIDEMETRICA_SOURCE_DIR) / "../shared/import-corpus/files";
    if (!fs::is_directory(corpus))
        GTEST_SKIP() << "no import corpus beside the checkout";
    TempFolder years;
    const ToolResult outcome = run_import({"--dir", years.path().string(), corpus.string()});
    EXPECT_EQ(outcome.status, 1); // it holds damaged files
    // Each damaged file by name.
    for (const char* name : {"fitparse__activity-unexpected-eof.fit", "fitparse__nick.fit",
                             "fitparse__strava-android-app-201.10-b1218918.fit",
                             "gpsbabel__lezyne_super_gps-garmin_fit-sample-bad-endian.fit"})
        EXPECT_NE(outcome.err.find(name), std::string::npos) << name << "\n" << outcome.err;
    // The running files gave runs, and the year files load with the program's reader.
    const data_tool::YearFolder written = data_tool::read_year_folder(years.path());
    EXPECT_GE(written.runs.size(), 20u);
    for (const data_tool::YearFile& file : written.files)
        EXPECT_FALSE(file.error_code) << file.name;
    // A file that made trouble is named on the error output, so a name not found there counts as
    // read.
    const auto runs_of = [&](const std::string& name) {
        return outcome.err.find(name) == std::string::npos;
    };
    EXPECT_TRUE(runs_of("fitparse__garmin-fenix-5-run.fit"));
}

} // namespace
} // namespace sm::tests
