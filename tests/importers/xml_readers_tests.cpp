// The GPX and TCX readers: what each activity adds up to, and XML that is odd,
// damaged or hostile.
#include "importers/gpx_reader.h"
#include "importers/tcx_reader.h"

#include "importer_test_support.h"

#include <gtest/gtest.h>

namespace sm::importers {
namespace {

using testing::bytes_of;

// 0.01 degree of latitude along a meridian.
const double hundredth_degree_m = great_circle_m(0, 0, 0.01, 0);

// Wraps the tracks in a declaration and a gpx root with the default namespace. They are inserted
// as they are, so a caller can pass unclosed or odd markup.
std::string gpx_of(std::string_view tracks) {
    return std::string("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" "
                       "xmlns=\"http://www.topografix.com/GPX/1/1\">") +
           std::string(tracks) + "</gpx>";
}

// The longitude stays 0, so all points lie on one meridian and distances come out as multiples of
// hundredth_degree_m. An empty time leaves the time element out altogether. std::to_string()
// writes six decimals, 0.010000 for 0.01, which is exact enough for the latitudes used here.
std::string point(double latitude, std::string_view time) {
    std::string text = "<trkpt lat=\"" + std::to_string(latitude) + "\" lon=\"0\">";
    if (!time.empty())
        text += "<time>" + std::string(time) + "</time>";
    return text + "</trkpt>";
}

TEST(GreatCircle, HaversineOnTheMeanRadius) {
    // 0.01 degree is about 0.000174533 radians, and times a radius of some 6371 km that is 1111.95
    // m. This line pins the radius itself; the next one takes earth_radius_m as given and tests
    // the formula over 90 degrees.
    EXPECT_NEAR(hundredth_degree_m, 1111.95, 0.01);
    // A quarter of the equator.
    EXPECT_NEAR(great_circle_m(0, 0, 0, 90), earth_radius_m * 3.14159265358979 / 2, 1e-6);
}

TEST(GpxReader, SegmentsPausesTypesAndTracks) {
    // Four tracks: one of two filled segments and an empty one, one with local times, one without
    // times and one without points. In the first, the point at 1.01 has no time but still counts
    // towards the distance.
    const std::string gpx =
        gpx_of("<trk><name>Morning</name><type>9</type>"
               "<trkseg>" +
               point(0, "2019-03-05T10:00:00Z") + point(0.01, "2019-03-05T10:05:00.5Z") +
               "</trkseg><trkseg>" +
               // 10 minutes' pause and a jump of 1 degree that is no distance.
               point(1.0, "2019-03-05T10:15:00.5Z") + point(1.01, "") +
               point(1.02, "2019-03-05T10:25:00Z") +
               "</trkseg><trkseg/></trk>"
               "<trk><type>Trail Run</type><trkseg>" +
               point(5, "2019-03-06T08:00:00+02:00") + point(5.01, "2019-03-06T08:04:00+02:00") +
               "</trkseg></trk>"
               "<trk><trkseg>" +
               point(7, "") + point(7.01, "") + "</trkseg></trk><trk><name>empty</name></trk>");
    const ReadResult result = read_gpx(bytes_of(gpx), "a.gpx");
    ASSERT_FALSE(result.error);
    // The track without points makes no activity; the one without times does.
    ASSERT_EQ(result.activities.size(), 3u);

    const Activity& first = result.activities[0];
    EXPECT_EQ(first.source, "a.gpx");
    EXPECT_EQ(first.sport, "running");
    EXPECT_EQ(first.start_utc_s, 1551780000);
    // A time ending in Z fixes the instant but says nothing of the local clock, so the offset
    // stays unset and is not 0.
    EXPECT_FALSE(first.utc_offset_s);
    // One step of 0.01 degree in the first segment and two in the second. Joining the segments
    // would add 0.99 degree, about 110 km.
    EXPECT_NEAR(*first.distance_m, 3 * hundredth_degree_m, 0.5);
    // From the first point at 10:00:00 to the last at 10:25:00, pause included.
    EXPECT_DOUBLE_EQ(*first.elapsed_s, 1500);
    // Each segment's own span: 300.5 s and 599.5 s make 900. The rest of the 1500 s lies between
    // the segments.
    EXPECT_DOUBLE_EQ(*first.timer_s, 900);

    const Activity& second = result.activities[1];
    EXPECT_EQ(second.sport, "trail_running");
    // 08:00 at two hours ahead of UTC is 06:00 UTC. The offset is kept beside it as 7200 s.
    EXPECT_EQ(second.start_utc_s, 1551852000);
    EXPECT_EQ(second.utc_offset_s, 7200);
    EXPECT_DOUBLE_EQ(*second.elapsed_s, 240);

    const Activity& untimed = result.activities[2];
    EXPECT_EQ(untimed.sport, "");
    EXPECT_FALSE(untimed.start_utc_s);
    EXPECT_FALSE(untimed.elapsed_s);
    EXPECT_NEAR(*untimed.distance_m, hundredth_degree_m, 0.5);
}

TEST(GpxReader, LeadingBlanksPrefixesAndTruncation) {
    // The track and its segment are left open here, so that the first case can close them and the
    // last can go without.
    const std::string track =
        "<trk><trkseg>" + point(0, "2019-03-05T10:00:00Z") + point(0.01, "2019-03-05T10:05:00Z");
    // First a byte order mark and blanks before the declaration, then a prefix on every element,
    // then a cut: the 6 characters taken off are the closing gpx tag, so three elements stay open.
    const std::string cases[] = {
        "\xEF\xBB\xBF  \r\n\t" + gpx_of(track + "</trkseg></trk>"),
        "<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\"><g:trk><g:trkseg>"
        "<g:trkpt lat=\"0\" lon=\"0\"><g:time>2019-03-05T10:00:00Z</g:time></g:trkpt>"
        "<g:trkpt lat=\"0.01\" lon=\"0\"><g:time>2019-03-05T10:05:00Z</g:time></g:trkpt>"
        "</g:trkseg></g:trk></g:gpx>",
        gpx_of(track).substr(0, gpx_of(track).size() - 6),
    };
    for (const std::string& gpx : cases) {
        const ReadResult result = read_gpx(bytes_of(gpx), "b.gpx");
        ASSERT_FALSE(result.error) << gpx;
        ASSERT_EQ(result.activities.size(), 1u) << gpx;
        EXPECT_NEAR(*result.activities[0].distance_m, hundredth_degree_m, 0.5);
        EXPECT_DOUBLE_EQ(*result.activities[0].elapsed_s, 300);
    }
    // What came before the cut is kept and counts as a result, with one warning to say that the
    // file was incomplete.
    EXPECT_EQ(read_gpx(bytes_of(cases[2]), "b.gpx").warnings.size(), 1u);
}

TEST(XmlReaders, NotTheirFormatIsAnError) {
    // Empty input, plain text, a foreign root, and a gpx root that breaks off before any track is
    // complete. An error is due in each case, not an empty result.
    for (std::string_view text : {"", "plain text", "<kml></kml>", "<gpx><trk"}) {
        EXPECT_TRUE(read_gpx(bytes_of(text), "x").error) << text;
        EXPECT_TRUE(read_tcx(bytes_of(text), "x").error) << text;
    }
}

// Entities nine levels deep would expand to 10^9 "lol"s if they were expanded.
TEST(XmlReaders, BillionLaughsStaysSmall) {
    std::string entities = "<!ENTITY lol \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        // Each level names the one below it ten times. Level 1 refers to the plain lol, which has
        // no number, and so lol9 stands for 10 to the power of 9 copies.
        std::string references;
        for (int i = 0; i < 10; ++i)
            references += "&lol" + (level == 1 ? std::string() : std::to_string(level - 1)) + ";";
        entities += "<!ENTITY lol" + std::to_string(level) + " \"" + references + "\">";
    }
    const std::string prolog = "<?xml version=\"1.0\"?><!DOCTYPE lolz [" + entities + "]>";
    const std::string gpx = prolog + "<gpx><trk><type>&lol9;</type><trkseg>" +
                            point(0, "2019-03-05T10:00:00Z") + "</trkseg></trk></gpx>";
    const ReadResult gpx_result = read_gpx(bytes_of(gpx), "lol.gpx");
    ASSERT_EQ(gpx_result.activities.size(), 1u);
    // A fully expanded type would hold three thousand million characters. The limit of 16 leaves
    // open what the sport becomes, and the activity itself must still be read.
    EXPECT_LT(gpx_result.activities[0].sport.size(), 16u);
    // The same reference in an attribute, whose value a parser handles apart from element text.
    const std::string tcx = prolog +
                            "<TrainingCenterDatabase><Activities><Activity Sport=\"&lol9;\">"
                            "</Activity></Activities></TrainingCenterDatabase>";
    const ReadResult tcx_result = read_tcx(bytes_of(tcx), "lol.tcx");
    ASSERT_EQ(tcx_result.activities.size(), 1u);
    EXPECT_LT(tcx_result.activities[0].sport.size(), 16u);
}

TEST(XmlReaders, DeepNestingDoesNotOverflowTheStack) {
    // Code that called itself once for each level would need 100000 frames, whether in parsing,
    // walking or freeing the tree.
    constexpr int depth = 100000;
    std::string nested;
    for (int i = 0; i < depth; ++i)
        nested += "<e>";
    for (int i = 0; i < depth; ++i)
        nested += "</e>";
    const std::string gpx = gpx_of("<trk><trkseg>" + point(0, "2019-03-05T10:00:00Z") +
                                   "<extensions>" + nested + "</extensions></trkseg></trk>");
    // One point is enough for an activity, and the extensions after it must not lose it.
    EXPECT_EQ(read_gpx(bytes_of(gpx), "deep.gpx").activities.size(), 1u);
    const std::string tcx = "<TrainingCenterDatabase><Activities><Activity Sport=\"Running\">" +
                            nested + "</Activity></Activities></TrainingCenterDatabase>";
    EXPECT_EQ(read_tcx(bytes_of(tcx), "deep.tcx").activities.size(), 1u);
    // Unclosed, too.
    EXPECT_TRUE(read_gpx(bytes_of(nested.substr(0, depth * 3)), "open.gpx").error);
}

TEST(TcxReader, LapsTrackpointsAndActivities) {
    // The text starts with two blanks before the declaration. The second lap starts two minutes
    // after the first one's time is up, one trackpoint has an unreadable time, and the last
    // activity sits inside a multisport session and has no laps.
    const std::string tcx = R"(  <?xml version="1.0" encoding="UTF-8"?>
<TrainingCenterDatabase xmlns="http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2">
 <Activities>
  <Activity Sport="Running">
   <Id>2019-03-05T10:00:00Z</Id>
   <Lap StartTime="2019-03-05T10:00:00Z">
    <TotalTimeSeconds>300.5</TotalTimeSeconds><DistanceMeters>1000</DistanceMeters>
    <Track><Trackpoint><Time>2019-03-05T10:00:00Z</Time></Trackpoint></Track>
   </Lap>
   <Lap StartTime="2019-03-05T10:07:00Z">
    <TotalTimeSeconds>299.5</TotalTimeSeconds><DistanceMeters>1000.5</DistanceMeters>
    <Track><Trackpoint><Time>2019-03-05T10:12:10Z</Time></Trackpoint>
           <Trackpoint><Time>bad</Time></Trackpoint></Track>
   </Lap>
  </Activity>
  <Activity Sport="Biking">
   <Id>2019-03-06T08:00:00+01:00</Id>
   <Lap StartTime="2019-03-06T08:00:00+01:00">
    <TotalTimeSeconds>600</TotalTimeSeconds><DistanceMeters>5000</DistanceMeters>
   </Lap>
  </Activity>
  <MultiSportSession><FirstSport><Activity Sport="Other"><Id>2019-03-07T08:00:00Z</Id></Activity></FirstSport></MultiSportSession>
 </Activities>
</TrainingCenterDatabase>)";
    const ReadResult result = read_tcx(bytes_of(tcx), "c.tcx");
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.activities.size(), 3u);
    const Activity& run = result.activities[0];
    EXPECT_EQ(run.sport, "running");
    EXPECT_EQ(run.start_utc_s, 1551780000);
    // Distances and timer times are summed over the laps: 1000 + 1000.5 metres and 300.5 + 299.5
    // seconds.
    EXPECT_DOUBLE_EQ(*run.distance_m, 2000.5);
    EXPECT_DOUBLE_EQ(*run.timer_s, 600);
    // From 10:00:00 to the last readable trackpoint at 10:12:10 is 730 s. The last lap's start
    // plus its own time would give only 719.5 s.
    EXPECT_DOUBLE_EQ(*run.elapsed_s, 730);
    const Activity& ride = result.activities[1];
    EXPECT_EQ(ride.sport, "cycling");
    EXPECT_EQ(ride.utc_offset_s, 3600);
    // 08:00 at one hour ahead of UTC is 07:00 UTC.
    EXPECT_EQ(ride.start_utc_s, 1551855600);
    EXPECT_DOUBLE_EQ(*ride.elapsed_s, 600); // no trackpoints: the end of the last lap
    const Activity& other = result.activities[2];
    EXPECT_EQ(other.sport, "other");
    // Without laps the start can only come from the Id.
    EXPECT_EQ(other.start_utc_s, 1551945600);
    // No lap gave a distance, so it stays unset; a 0 would claim a measured one.
    EXPECT_FALSE(other.distance_m);
}

} // namespace
} // namespace sm::importers
