// The CSV activity lists: Strava's export, Garmin Connect's in two languages,
// and this program's own export with its exact texts.
#include "importers/activity_list_reader.h"

#include "importer_test_support.h"

#include <gtest/gtest.h>

namespace sm::importers {
namespace {

using testing::bytes_of;

// "Elapsed Time" and "Distance" each appear twice in this header, so a column's name alone does
// not pick its value. The rows differ on purpose: a plain run, a name holding a comma and doubled
// quotes with an empty file name, a ride with no distance, and a row that is no activity. The
// broken-quoting test cuts this text at its first "2198", so that id must not appear earlier.
constexpr std::string_view strava_list =
    "Activity ID,Activity Date,Activity Name,Activity Type,Elapsed Time,Distance,Filename,"
    "Elapsed Time,Moving Time,Distance,Workout Type\n"
    "2197,\"Mar 5, 2019, 10:12:54 AM\",Easy,Run,3000,10.02,activities/2197.fit.gz,"
    "3000.0,2900.0,10020.5,\n"
    "2198,\"Mar 9, 2019, 8:00:00 AM\",\"Race, \"\"10k\"\"\",Run,2500,10.00,,2500.0,2490.0,"
    "10000.0,1\n"
    "2199,\"Mar 10, 2019, 6:30:00 PM\",Spin,Ride,3600,,,3600.0,,,Race\n"
    "junk,,,,,,,,,,\n";

TEST(ActivityList, StravaExport) {
    const ActivityList list =
        read_activity_list_entries(strava_list, "activities.csv", DistanceUnit::Kilometres);
    EXPECT_EQ(list.kind, ActivityListKind::Strava);
    ASSERT_FALSE(list.error);
    ASSERT_EQ(list.entries.size(), 3u);
    // A bad row costs one warning and leaves its neighbours in the list; it does not set the
    // error.
    ASSERT_EQ(list.warnings.size(), 1u); // the junk row
    const Activity& easy = list.entries[0].activity;
    EXPECT_EQ(list.entries[0].file, "activities/2197.fit.gz");
    EXPECT_EQ(easy.start_utc_s, 1551780774);
    EXPECT_FALSE(easy.utc_offset_s);
    EXPECT_EQ(easy.sport, "running");
    // The first Distance column would give 10.02 km, or 10020 m, so the extra half metre shows
    // which column was read.
    EXPECT_DOUBLE_EQ(*easy.distance_m, 10020.5); // the later column, in metres
    EXPECT_DOUBLE_EQ(*easy.timer_s, 2900);
    EXPECT_DOUBLE_EQ(*easy.elapsed_s, 3000);
    EXPECT_FALSE(easy.race);
    // Workout Type marks a race both as the number 1 here and as the word Race in the ride below;
    // the empty field of the first row does not.
    EXPECT_TRUE(list.entries[1].activity.race);
    EXPECT_EQ(list.entries[1].file, "");
    const Activity& spin = list.entries[2].activity;
    EXPECT_EQ(spin.sport, "cycling");
    EXPECT_TRUE(spin.race);
    // Five days after the first start, and 18:30:00 less 10:12:54 is 8 h 17 min 6 s; this also
    // checks that PM adds twelve hours.
    EXPECT_EQ(spin.start_utc_s, 1551780774 + 5 * 86400 + 8 * 3600 + 17 * 60 + 6);
    EXPECT_FALSE(spin.distance_m);
}

// With no second column in metres, the caller's unit decides: 3.1 becomes about 4988.97 m as miles
// and 3100 m as kilometres.
TEST(ActivityList, StravaWithOneDistanceColumnUsesTheUnitHint) {
    constexpr std::string_view list_text = "Activity ID,Activity Date,Activity Type,Distance\n"
                                           "1,\"Mar 5, 2019, 10:12:54 AM\",Run,3.1\n";
    const auto miles = read_activity_list_entries(list_text, "a.csv", DistanceUnit::Miles);
    ASSERT_EQ(miles.entries.size(), 1u);
    EXPECT_NEAR(*miles.entries[0].activity.distance_m, 3.1 * 1609.344, 1e-9);
    const auto kilometres =
        read_activity_list_entries(list_text, "a.csv", DistanceUnit::Kilometres);
    EXPECT_NEAR(*kilometres.entries[0].activity.distance_m, 3100, 1e-9);
}

// Both texts hold the same two activities, so one set of expectations serves both. The German one
// swaps the separators: "1.234,50" must give the same 1234.5 km as "1,234.50", and "01:02:03,5"
// the same 3723.5 s.
TEST(ActivityList, GarminConnectExports) {
    const struct {
        const char* language;
        std::string_view text;
    } cases[] = {
        {"English",
         "Activity Type,Date,Favorite,Title,Distance,Calories,Time,Avg HR,Moving Time,"
         "Elapsed Time\n"
         "Running,2023-04-01 07:31:12,false,Morning Run,\"1,234.50\",\"1,020\",01:02:03.5,150,"
         "01:01:00,01:05:00\n"
         "Treadmill Running,2023-04-02 18:00:00,false,Tread,--,--,--,--,00:30:00,--\n"},
        {"German",
         "Aktivitätstyp,Datum,Favorit,Titel,Distanz,Kalorien,Zeit,Ø Herzfrequenz,"
         "Bewegungszeit,Verstrichene Zeit\n"
         "Laufen,2023-04-01 07:31:12,false,Lauf,\"1.234,50\",\"1.020\",\"01:02:03,5\",150,"
         "01:01:00,01:05:00\n"
         "Laufband,2023-04-02 18:00:00,false,Band,--,--,--,--,00:30:00,--\n"},
    };
    for (const auto& test : cases) {
        const ActivityList list =
            read_activity_list_entries(test.text, "Activities.csv", DistanceUnit::Kilometres);
        EXPECT_EQ(list.kind, ActivityListKind::GarminConnect) << test.language;
        ASSERT_EQ(list.entries.size(), 2u) << test.language;
        const Activity& run = list.entries[0].activity;
        EXPECT_EQ(run.sport, "running") << test.language;
        EXPECT_EQ(run.start_utc_s, 1680334272) << test.language; // local time taken as UTC
        EXPECT_EQ(run.utc_offset_s, 0) << test.language;
        EXPECT_DOUBLE_EQ(*run.distance_m, 1234500) << test.language;
        // The Time column, 1 h 2 min 3.5 s, wins over the moving time of 3660 s when both are
        // filled.
        EXPECT_DOUBLE_EQ(*run.timer_s, 3723.5) << test.language;
        EXPECT_DOUBLE_EQ(*run.elapsed_s, 3900) << test.language;
        const Activity& treadmill = list.entries[1].activity;
        EXPECT_EQ(treadmill.sport, "treadmill_running") << test.language;
        // A "--" field means no value, which must stay distinct from a distance of zero.
        EXPECT_FALSE(treadmill.distance_m) << test.language;
        EXPECT_DOUBLE_EQ(*treadmill.timer_s, 1800) << test.language; // from the moving time
        EXPECT_FALSE(treadmill.elapsed_s) << test.language;
    }
}

// These rows come back as logged runs with their fields still text, not as activities.
TEST(ActivityList, OwnExportKeepsTheExactTexts) {
    constexpr std::string_view text =
        "date,type,miles,kilometres,time,minutes,seconds,pace_per_mile,pace_per_km,file,line\r\n"
        "1989-03-15,T,5.2,8.37,40:30,40,30,7:47,4:50,89.DAT,1\r\n"
        "1989-03-18,R,3.10,4.99,20:00,20,0,6:27,4:00,89.DAT,2\r\n"
        "1989-02-30,T,5,8,1:00,1,0,,,89.DAT,3\r\n"
        "1989-04-01,X,5,8,1:00,1,0,,,89.DAT,4\r\n"
        "1989-04-02,T,\"5,2\",8,1:00,1,0,,,89.DAT,5\r\n";
    const ReadResult result = read_activity_list(bytes_of(text), "runs.csv", DistanceUnit::Miles);
    ASSERT_FALSE(result.error);
    EXPECT_TRUE(result.activities.empty());
    ASSERT_EQ(result.logged_runs.size(), 2u);
    const LoggedRun& first = result.logged_runs[0];
    EXPECT_EQ(first.date, "1989-03-15");
    EXPECT_EQ(first.run_type, "T");
    EXPECT_EQ(first.miles_text, "5.2");
    EXPECT_EQ(first.minutes_text, "40");
    EXPECT_EQ(first.seconds_text, "30");
    EXPECT_EQ(result.logged_runs[1].run_type, "R");
    // The final zero would be lost if the miles passed through a number.
    EXPECT_EQ(result.logged_runs[1].miles_text, "3.10");
    // 30 February, the run type X and the miles "5,2" each rule out a row, and a single warning
    // covers them together.
    EXPECT_EQ(result.warnings.size(), 1u); // three rows left out
}

TEST(ActivityList, BrokenQuotingAndUnknownHeaders) {
    // Keeps the header and the first run, then adds a row whose quote never closes.
    const std::string broken = std::string(strava_list.substr(0, strava_list.find("2198"))) +
                               "2198,\"Mar 9, 2019, 8:00:00 AM,Run\n";
    const ReadResult result =
        read_activity_list(bytes_of(broken), "activities.csv", DistanceUnit::Kilometres);
    ASSERT_TRUE(result.error);
    // The run read before the broken row is still returned along with the error, so a caller
    // cannot take a non-empty result for a complete one.
    EXPECT_EQ(result.activities.size(), 1u);
    // An empty text, a header of unrelated columns and a quote left open in the header.
    for (std::string_view text : {"", "name,age\nx,1\n", "\"open\n"}) {
        EXPECT_EQ(activity_list_kind(text), ActivityListKind::Unknown) << text;
        EXPECT_TRUE(read_activity_list(bytes_of(text), "x.csv", DistanceUnit::Kilometres).error);
    }
}

} // namespace
} // namespace sm::importers
