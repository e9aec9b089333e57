// Reading by content: format detection, gzip copies, zip archives with and
// without an app's activities.csv, hostile archives, and the real files of the
// import corpus when it is present.
#include "importers/format_detect.h"
#include "importers/read_activities.h"

#include "importer_test_support.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace sm::importers {
namespace {

using testing::bytes_of;
using testing::gzip_of;
using testing::zip_of;

// Two points 0.01 degree of latitude and five minutes apart: about 1112 m in 300 s. The tests
// below tell this run from the FIT stub's by these figures.
constexpr std::string_view gpx_run =
    "<?xml version=\"1.0\"?><gpx><trk><type>running</type><trkseg>"
    "<trkpt lat=\"0\" lon=\"0\"><time>2019-03-05T10:00:00Z</time></trkpt>"
    "<trkpt lat=\"0.01\" lon=\"0\"><time>2019-03-05T10:05:00Z</time></trkpt>"
    "</trkseg></trk></gpx>";

// Stands in for the FIT decoder: one activity named after its input.
ReadResult fit_stub(std::span<const std::uint8_t>, std::string source) {
    // The bytes are ignored, so a test that ends here proves only that the content was taken for
    // FIT and passed on. The fixed 5000 m in 1500 s differ from the figures of gpx_run.
    ReadResult result;
    Activity activity;
    activity.source = std::move(source);
    activity.sport = "running";
    activity.distance_m = 5000;
    activity.timer_s = 1500;
    activity.start_utc_s = 1551780000;
    result.activities.push_back(activity);
    return result;
}

std::string fit_header() {
    // The length is given because the text holds zero bytes; built from the bare pointer, the
    // string would end after two bytes. The mark .FIT stands at offset 8, after eight bytes, and
    // two more make 14.
    return std::string("\x0E\x10\x00\x00\x00\x00\x00\x00.FIT\x00\x00", 14);
}

// No file name is passed, so each answer rests on the bytes alone. XML is told by its root
// element: a byte order mark, blanks, a comment and a DOCTYPE may come before it, even one whose
// entity holds angle brackets, and a namespace prefix does not matter. CSV is told by its header
// row, so a table with other columns stays Unknown, as do empty input and an unfinished
// declaration.
TEST(FormatDetect, ByContent) {
    const std::pair<std::string, InputFormat> cases[] = {
        {fit_header(), InputFormat::Fit},
        {"\x1F\x8B\x08", InputFormat::Gzip},
        {"PK\x03\x04....", InputFormat::Zip},
        {std::string(gpx_run), InputFormat::Gpx},
        {"\xEF\xBB\xBF \n<?xml version=\"1.0\"?>\n<!-- made by hand -->\n"
         "<!DOCTYPE gpx [<!ENTITY a \"<b>\">]><gpx/>",
         InputFormat::Gpx},
        {"  <?xml version=\"1.0\"?><TrainingCenterDatabase>", InputFormat::Tcx},
        {"<tcx:TrainingCenterDatabase xmlns:tcx=\"x\">", InputFormat::Tcx},
        {"<?xml version='1.0'?>\n  <Activities>", InputFormat::Tcx},
        {"Activity Type,Date,Favorite,Title,Distance,Calories,Time\n", InputFormat::ActivityList},
        {"date,type,miles,kilometres,time,minutes,seconds\n", InputFormat::ActivityList},
        {"<kml/>", InputFormat::Unknown},
        {"name,age\n", InputFormat::Unknown},
        {"", InputFormat::Unknown},
        {"<?xml", InputFormat::Unknown},
    };
    for (const auto& [text, format] : cases)
        EXPECT_EQ(detect_format(bytes_of(text)), format) << text;
}

// A gzip copy is unpacked and its content detected afresh, so GPX and FIT both come through. The
// activity keeps the name of the outer file.
TEST(ReadActivities, GzipCopies) {
    const auto gpx_gz = gzip_of(gpx_run);
    const ReadResult gpx = read_activities(gpx_gz, "run.gpx.gz", fit_stub);
    ASSERT_FALSE(gpx.error);
    ASSERT_EQ(gpx.activities.size(), 1u);
    EXPECT_EQ(gpx.activities[0].source, "run.gpx.gz");
    // From 10:00:00 to 10:05:00 is 300 s.
    EXPECT_DOUBLE_EQ(*gpx.activities[0].elapsed_s, 300);

    const auto fit_gz = gzip_of(fit_header());
    EXPECT_EQ(read_activities(fit_gz, "run.fit.gz", fit_stub).activities.size(), 1u);

    auto truncated = gpx_gz;
    // Half a gzip stream lacks its end and its trailer. That has to be an error, not a shorter
    // activity.
    truncated.resize(truncated.size() / 2);
    EXPECT_TRUE(read_activities(truncated, "cut.gz", fit_stub).error);

    // Ten megabytes of blanks in front of the GPX, against a one-megabyte bound.
    const auto bomb = gzip_of(std::string(10 * mebibyte, ' ') + std::string(gpx_run));
    ReadOptions options;
    options.max_gzip_bytes = mebibyte;
    const ReadResult refused = read_activities(bomb, "bomb.gz", fit_stub, options);
    ASSERT_TRUE(refused.error);
    // The message names the bound in bytes: one mebibyte is 1048576.
    EXPECT_NE(refused.error->find("more than 1048576 bytes"), std::string::npos);
    // With the default bounds the same bytes are read. The refusal above therefore comes from the
    // bound and not from the blanks before the XML.
    EXPECT_EQ(read_activities(bomb, "bomb.gz", fit_stub).activities.size(), 1u);
}

TEST(ReadActivities, ZipEntriesAreReadByContentAndNeverWritten) {
    const auto evil_folder = std::filesystem::temp_directory_path() / "evil.gpx";
    // A file left by an earlier run would make the last check of this test fail for no reason, so
    // it is removed first.
    std::filesystem::remove(evil_folder);
    // Two entries can be read, under names that climb out of the folder or start at the root. The
    // others are a folder, a picture, a GPX cut off inside a tag and a zip within the zip.
    const auto zip = zip_of({{"../evil.gpx", std::string(gpx_run)},
                             {"/abs/run.fit", fit_header()},
                             {"photos/", ""},
                             {"photos/a.jpg", "\xFF\xD8\xFF\xE0 not an activity"},
                             {"broken.gpx", "<gpx><trk><trkseg"},
                             {"inner.zip", [] {
                                  const auto inner = zip_of({{"x.gpx.gz", ""}});
                                  return std::string(inner.begin(), inner.end());
                              }()}});
    const ReadResult result = read_activities(zip, "export.zip", fit_stub);
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.activities.size(), 2u);
    // Entry names serve as labels only: they follow the archive's name and a colon, unchanged,
    // with their dots and leading slash.
    EXPECT_EQ(result.activities[0].source, "export.zip:../evil.gpx");
    EXPECT_EQ(result.activities[1].source, "export.zip:/abs/run.fit");
    // broken.gpx fails; the empty x.gpx.gz is no activity format and is skipped.
    ASSERT_EQ(result.warnings.size(), 1u);
    // rfind() from position 0 tests for a prefix, so the text after the entry's name is left open.
    // One damaged entry gives a warning and leaves the other activities and the result as a whole
    // intact.
    EXPECT_EQ(result.warnings[0].rfind("export.zip:broken.gpx: ", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(evil_folder));
}

TEST(ReadActivities, AppListInAZipUsesItsFilesOnlyForWhatItLacks) {
    // Elapsed Time and Distance each stand twice in the header, with 5.0 in the first Distance
    // column and 5000.0 in the second for row 1. The quoted dates hold commas. Row 1 has its own
    // figures and a file, row 2 has a file but no figures, and row 3 has figures but no file.
    const std::string list = "Activity ID,Activity Date,Activity Type,Elapsed Time,Distance,"
                             "Filename,Elapsed Time,Moving Time,Distance\n"
                             "1,\"Mar 5, 2019, 10:00:00 AM\",Run,310,5.0,activities/1.gpx,"
                             "310.0,300.0,5000.0\n"
                             "2,\"Mar 6, 2019, 10:00:00 AM\",Run,,,activities/2.fit.gz,,,\n"
                             "3,\"Mar 7, 2019, 10:00:00 AM\",Run,600,2.0,,600.0,590.0,2000.0\n";
    const auto fit_gz = gzip_of(fit_header());
    // The list names its files relative to its own folder, so activities/1.gpx has to be found
    // below export_123. No row names 9.gpx.
    const auto zip =
        zip_of({{"export_123/Activities.CSV", list},
                {"export_123/activities/1.gpx", std::string(gpx_run)},
                {"export_123/activities/2.fit.gz", std::string(fit_gz.begin(), fit_gz.end())},
                {"export_123/activities/9.gpx", std::string(gpx_run)}});
    const ReadResult result = read_activities(zip, "export.zip", fit_stub);
    ASSERT_FALSE(result.error);
    // Three rows of the list and the unlisted 9.gpx make four. Were the listed files also counted
    // on their own, there would be six.
    ASSERT_EQ(result.activities.size(), 4u);
    const Activity& first = result.activities[0];
    EXPECT_EQ(first.source, "export.zip:export_123/Activities.CSV");
    EXPECT_DOUBLE_EQ(*first.distance_m, 5000); // the list's, not the GPX's 1112 m
    // This is the Moving Time of row 1, not its Elapsed Time of 310.
    EXPECT_DOUBLE_EQ(*first.timer_s, 300);
    const Activity& second = result.activities[1];
    EXPECT_DOUBLE_EQ(*second.distance_m, 5000); // from the FIT file it names
    EXPECT_DOUBLE_EQ(*second.timer_s, 1500);
    // Row 2 starts on March 6, one day (86400 s) after the 1551780000 the stub reports. Only what
    // the row leaves blank is taken from the file.
    EXPECT_EQ(second.start_utc_s, 1551866400);                // the list's own start stays
    EXPECT_DOUBLE_EQ(*result.activities[2].distance_m, 2000); // listed without a file
    EXPECT_EQ(result.activities[3].source, "export.zip:export_123/activities/9.gpx");
}

TEST(ReadActivities, BoundsOnArchives) {
    // Four mebibytes of one letter pack very small, so a check of packed sizes would let them
    // through.
    const std::string big(4 * mebibyte, 'x');
    const auto zip = zip_of({{"a.gpx", std::string(gpx_run)}, {"big.gpx", big}});
    ReadOptions options;
    options.max_zip_entry_bytes = mebibyte;
    const ReadResult entry_bomb = read_activities(zip, "bomb.zip", fit_stub, options);
    ASSERT_TRUE(entry_bomb.error);
    EXPECT_EQ(entry_bomb.error->rfind("zip bomb: big.gpx", 0), 0u);
    // An error does not empty the result: a.gpx was read before the bound was met, and its
    // activity is still there.
    EXPECT_EQ(entry_bomb.activities.size(), 1u);

    // The total bound holds across nesting: a zip in a gzip in a zip.
    const auto inner = zip_of({{"big.gpx", big}});
    const auto middle = gzip_of(std::string(inner.begin(), inner.end()));
    const auto outer = zip_of({{"in.zip.gz", std::string(middle.begin(), middle.end())}});
    options = ReadOptions{};
    // Only the innermost step is large. Each outer layer unpacks to little, and big.gpx alone,
    // with 4 MiB, passes the 2 MiB allowed in total.
    options.max_total_unpacked_bytes = 2 * mebibyte;
    EXPECT_TRUE(read_activities(outer, "nested.zip", fit_stub, options).error);

    // Fresh options take away the total bound, so that only the nesting limit can stop the next
    // archive.
    options = ReadOptions{};
    options.max_nesting = 2;
    // The same three containers as in outer, a zip, a gzip and a zip, against a limit of two. The
    // result is a warning for that entry.
    const auto deep = zip_of({{"in.zip.gz", std::string(middle.begin(), middle.end())}});
    const ReadResult too_deep = read_activities(deep, "deep.zip", fit_stub, options);
    ASSERT_EQ(too_deep.warnings.size(), 1u);
    EXPECT_NE(too_deep.warnings[0].find("nested too deeply"), std::string::npos);

    // The first four bytes are enough for detection to call this a zip, so the failure comes from
    // opening it.
    EXPECT_TRUE(read_activities(bytes_of("PK\x03\x04 damaged"), "bad.zip", fit_stub).error);
}

// The real files of the corpus: none may crash, and the runs among them must
// come out as plausible runs.
TEST(ReadActivities, CorpusFiles) {
    const std::filesystem::path folder = STRIDEMETRICA_IMPORT_CORPUS;
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no import corpus beside the project";
    // FIT files yield nothing here; for them the loop checks only that reading returns.
    const auto no_fit = [](std::span<const std::uint8_t>, std::string) { return ReadResult{}; };
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        // extension() gives the last suffix only: run.fit.gz counts as .gz and is read, while a
        // bare run.fit is passed over.
        if (extension != ".gpx" && extension != ".tcx" && extension != ".csv" &&
            extension != ".gz" && extension != ".zip")
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const ReadResult result = read_activities(bytes, name, no_fit);
        if (name.find(".fit") != std::string::npos)
            continue;
        ASSERT_FALSE(result.activities.empty()) << name << ": " << result.error.value_or("");
        for (const Activity& activity : result.activities) {
            // The ranges below fit running only; other sports need just to be read.
            if (activity.sport != "running")
                continue;
            ASSERT_TRUE(activity.distance_m) << name;
            EXPECT_GT(*activity.distance_m, 500) << name;
            EXPECT_LT(*activity.distance_m, 100000) << name;
            ASSERT_TRUE(activity.start_utc_s) << name;
            // Timer time comes first, then elapsed time. With neither, the 0 gives a pace of 0 and
            // fails the lower limit below.
            const double seconds = activity.timer_s.value_or(activity.elapsed_s.value_or(0));
            const double pace_s_per_km = seconds / (*activity.distance_m / 1000);
            // The limits are 2 and 20 minutes per kilometre. For example, 5000 m in 1500 s gives
            // 300 s.
            EXPECT_GT(pace_s_per_km, 120) << name;
            EXPECT_LT(pace_s_per_km, 1200) << name;
        }
    }
}

} // namespace
} // namespace sm::importers
