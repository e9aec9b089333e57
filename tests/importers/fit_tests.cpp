// The FIT reader on files the test encoder writes (both header sizes, both byte
// orders, odd field sizes, developer fields, compressed timestamps, chained and
// damaged files) and, when they are there, on real files from watches and apps.
#include "fit_encoder.h"

#include "importers/fit/crc.h"
#include "importers/fit/fit_reader.h"
#include "importers/fit/messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

using namespace sm::tests::fit;
using sm::importers::Activity;
using sm::importers::ReadResult;
using sm::importers::fit::read_fit;

constexpr std::int64_t start_unix = 1717225200; // 2024-06-01 07:00 UTC
constexpr std::uint32_t start = fit_time(start_unix);

// The first value is the file type, which decides whether a file without a session counts as an
// activity.
const std::vector<FieldSpec> file_id_fields = {
    {0, base::enumeration}, {1, base::uint16}, {4, base::uint32}};
// A time and a distance in centimetres.
const std::vector<FieldSpec> record_fields = {{253, base::uint32}, {5, base::uint32}};

constexpr std::uint8_t activity_file = 4;
constexpr std::uint8_t running = 1;
constexpr std::uint8_t trail = 3;

// Ten minutes of trail running, 1500 m, its local time two hours ahead of UTC.
FitEncoder running_file(Order order = Order::little) {
    // The damage tests count bytes in this file, so its layout matters: the session comes after
    // the records and the lap, and the nine-byte activity message is last. Adding or moving
    // messages shifts what their cuts hit.
    FitEncoder encoder;
    encoder.define(0, 0, file_id_fields, order).data(0, {activity_file, 1, start});
    encoder.define(1, 20, record_fields, order);
    // Each minute adds 15000 cm, so the eleventh record, at minute 10, stands at 1500 m.
    for (std::uint32_t minute = 0; minute <= 10; ++minute)
        encoder.data(1, {start + minute * 60, minute * 15000});
    // Durations are in milliseconds and the distance in centimetres: 605 s elapsed, 600 s on the
    // timer, 1500 m. The five seconds between the two durations show up a reader that confuses
    // them.
    encoder.define(2, 19, lap_fields, order)
        .data(2, {start + 605, start, 605000, 600000, 150000, running, trail});
    encoder.define(3, 18, session_fields, order)
        .data(3, {start + 605, start, running, trail, 605000, 600000, 150000});
    // The offset is the second time minus the first: the same moment written as local time, 7200 s
    // ahead.
    encoder.define(4, 34, activity_fields, order).data(4, {start + 605, start + 605 + 7200});
    return encoder;
}

// This holds for running_file and for files built to the same figures. The source is the name that
// read passes in, not something stored in the bytes.
void expect_the_running_file(const Activity& activity) {
    EXPECT_EQ(activity.source, "run.fit");
    EXPECT_EQ(activity.start_utc_s, start_unix);
    EXPECT_EQ(activity.utc_offset_s, 7200);
    EXPECT_EQ(activity.sport, "running");
    EXPECT_EQ(activity.sub_sport, "trail");
    EXPECT_EQ(activity.distance_m, 1500.0);
    EXPECT_EQ(activity.timer_s, 600.0);
    EXPECT_EQ(activity.elapsed_s, 605.0);
}

ReadResult read(const std::vector<std::uint8_t>& bytes) {
    return read_fit(bytes, "run.fit");
}

// 0xBB3D is the published check value of this CRC for the nine digits, so the test does not lean
// on the encoder, which calls the same fit_crc and would agree with a wrong one.
TEST(FitCrc, IsTheCrc16WithTheReflectedPolynomial8005) {
    const std::string check = "123456789";
    EXPECT_EQ(sm::importers::fit::fit_crc(
                  {reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}),
              0xBB3D);
}

TEST(FitReader, ReadsASessionWithEitherHeaderSizeAndByteOrder) {
    for (const HeaderSize header : {HeaderSize::twelve, HeaderSize::fourteen})
        for (const Order order : {Order::little, Order::big}) {
            // The trace number joins both loop values: 121 is the 12-byte header with big order,
            // 140 the 14-byte header with little.
            SCOPED_TRACE(static_cast<int>(header) * 10 + static_cast<int>(order));
            const std::vector<std::uint8_t> bytes = running_file(order).file(header);
            EXPECT_TRUE(sm::importers::fit::looks_like_fit(bytes));
            const ReadResult result = read(bytes);
            // The error is read only when the check fails, and then it is there.
            EXPECT_FALSE(result.error) << *result.error;
            EXPECT_TRUE(result.warnings.empty());
            ASSERT_EQ(result.activities.size(), 1u);
            expect_the_running_file(result.activities[0]);
        }
}

// Messages are built by hand here, without the encoder or read_fit, so a wrong value points at the
// decoding itself. Signed types use their largest positive number as the sentinel, which leaves
// the most negative one valid: 0x7F is no value but 0x80 is -128. For uint32z the sentinel is
// zero.
TEST(FitMessages, ValuesHonourTheBaseTypesSentinelsAndSizes) {
    using sm::importers::fit::Message;
    using sm::importers::fit::MessageDefinition;
    struct Case {
        std::uint8_t base_type;
        std::vector<std::uint8_t> bytes; // little-endian
        std::optional<double> value;
    };
    const Case cases[] = {
        {base::enumeration, {0xFF}, std::nullopt},
        {base::enumeration, {0x01}, 1},
        {base::sint8, {0x7F}, std::nullopt},
        {base::sint8, {0x80}, -128},
        {base::uint8, {0xFF}, std::nullopt},
        {base::sint16, {0xFF, 0x7F}, std::nullopt},
        {base::sint16, {0xFE, 0xFF}, -2},
        {base::uint16, {0xFF, 0xFF}, std::nullopt},
        {base::sint32, {0xFF, 0xFF, 0xFF, 0x7F}, std::nullopt},
        {base::sint32, {0x00, 0x00, 0x00, 0x80}, -2147483648.0},
        {base::uint32, {0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt},
        {base::uint32z, {0x00, 0x00, 0x00, 0x00}, std::nullopt},
        {base::float32, {0x00, 0x00, 0xC0, 0x3F}, 1.5},
        {base::float32, {0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt},
        {base::byte, {0xFF}, std::nullopt},
        {base::string, {'a'}, std::nullopt},
        {base::uint16, {0x01, 0x00, 0x00}, std::nullopt}, // no whole number of uint16
        {base::uint16, {0x02, 0x00, 0xFF, 0xFF}, 2},      // an array: its first value
        {0x1F, {0x01}, std::nullopt},                     // no such base type
    };
    for (const Case& entry : cases) {
        // The casts make the type print as a number; an 8-bit integer would be streamed as a
        // character.
        SCOPED_TRACE(testing::Message() << "base type " << int(entry.base_type) << ", "
                                        << entry.bytes.size() << " bytes");
        MessageDefinition definition;
        definition.fields = {
            {7, static_cast<std::uint8_t>(entry.bytes.size()), entry.base_type, 0}};
        definition.data_size = entry.bytes.size();
        const Message message(definition, entry.bytes, std::nullopt);
        // The bytes FE FF are 0xFFFE, which is -2 as a sint16, and 00 00 C0 3F are 0x3FC00000,
        // which is 1.5 as a float.
        EXPECT_EQ(message.value(7), entry.value);
        // Field 8 is not in the definition, and asking for it gives no value, just as a sentinel
        // does.
        EXPECT_EQ(message.value(8), std::nullopt);
    }
}

// The seven-byte field comes first, so a reader that went by the base type's single byte would
// misread all the session fields after it. The 4 + 9 developer bytes stand between the session and
// the next definition, and the offset is right only if they are skipped.
TEST(FitReader, ReadsFieldsByTheSizesTheDefinitionGivesAndSkipsDeveloperFields) {
    FitEncoder encoder;
    encoder.define(0, 18,
                   {{200, base::byte, 7},
                    {2, base::uint32},
                    {5, base::enumeration},
                    {6, base::enumeration},
                    {7, base::uint32},
                    {8, base::uint32, 3},  // no whole uint32: no value
                    {9, base::uint32, 8}}, // two values: the first counts
                   Order::big, {4, 9});
    encoder.data(0, {0, start, running, trail, 605000, 600000, 150000});
    encoder.define(1, 34, activity_fields, Order::little, {1})
        .data(1, {start + 605, start + 605 + 7200});
    const ReadResult result = read(encoder.file());
    EXPECT_FALSE(result.error);
    ASSERT_EQ(result.activities.size(), 1u);
    // The timer is the one figure this file cannot give. Its absence is checked on a copy, then
    // the value is filled in so that the shared check can cover the rest.
    Activity expected = result.activities[0];
    EXPECT_EQ(expected.timer_s, std::nullopt);
    expected.timer_s = 600;
    expect_the_running_file(expected);
}

// A session with invalid sport numbers takes both names from the sport message, while an invalid
// distance or timer stays without a value and does not become zero.
TEST(FitReader, InvalidValuesMeanNoValueAndTheSportMessageNamesAMissingSport) {
    FitEncoder encoder;
    // Here the sport message comes before the session. Its second value, 1, is the sub-sport that
    // turns into treadmill.
    encoder.define(0, 12, {{0, base::enumeration}, {1, base::enumeration}}).data(0, {running, 1});
    encoder.define(1, 18, session_fields)
        .data(1, {start + 605, start, invalid_enum, invalid_enum, 605000, invalid_uint32,
                  invalid_uint32});
    const ReadResult result = read(encoder.file());
    ASSERT_EQ(result.activities.size(), 1u);
    const Activity& activity = result.activities[0];
    EXPECT_EQ(activity.sport, "running");
    EXPECT_EQ(activity.sub_sport, "treadmill");
    EXPECT_EQ(activity.distance_m, std::nullopt);
    EXPECT_EQ(activity.timer_s, std::nullopt);
    EXPECT_EQ(activity.elapsed_s, 605.0);
    EXPECT_EQ(activity.utc_offset_s, std::nullopt);
}

// A compressed header holds the low five bits of the time. The reader adds the step forward from
// the previous time, modulo 32, so each message builds on the one before it.
TEST(FitReader, CompressedTimestampsRollOverTheLastFullOne) {
    // The low bits are forced to 30, so the next offset, 31, is one second later and offset 3 must
    // roll over: 3 + 32 - 30 = 5 seconds after first. From there 29 is 26 s further, at 31, and 2
    // is another 5, at 36.
    const std::uint32_t first = (start & ~0x1Fu) | 0x1E;
    FitEncoder encoder;
    encoder.define(0, 20, record_fields).data(0, {first, 0});
    // This definition has no time field, so the header is the one source of the record's time.
    encoder.define(1, 20, {{5, base::uint32}});
    encoder
        .compressed(1, 0x1F, {100})   // first + 1
        .compressed(1, 0x03, {500})   // rolled over: first + 5
        .compressed(1, 0x1D, {3100})  // first + 31
        .compressed(1, 0x02, {3600}); // rolled over: first + 36
    const ReadResult result = read(encoder.file());
    EXPECT_FALSE(result.error);
    ASSERT_EQ(result.activities.size(), 1u);
    // There is no session or lap, so the figures come from the records: the first time is the
    // start, the span to the last is 36 s, and 3600 cm is 36 m. Records alone give no timer.
    EXPECT_EQ(result.activities[0].start_utc_s, first + 631065600);
    EXPECT_EQ(result.activities[0].elapsed_s, 36.0);
    EXPECT_EQ(result.activities[0].distance_m, 36.0);
    EXPECT_EQ(result.activities[0].timer_s, std::nullopt);
}

// The laps add up to 600 + 290 = 890 s on the timer, 605 + 300 = 905 s elapsed and 1500 + 1000 =
// 2500 m. The same messages under the course type give no activity, because a course is a plan and
// not something done.
TEST(FitReader, WithoutASessionAnActivityFileSumsItsLaps) {
    for (const std::uint8_t file_type : {activity_file, std::uint8_t{6}}) { // 6: a course
        FitEncoder encoder;
        encoder.define(0, 0, file_id_fields).data(0, {file_type, 1, start});
        encoder.define(1, 20, record_fields).data(1, {start, 0}).data(1, {start + 900, 250000});
        encoder.define(2, 19, lap_fields)
            .data(2, {start + 605, start, 605000, 600000, 150000, running, trail})
            .data(2, {start + 905, start + 605, 300000, 290000, 100000, running, invalid_enum});
        const ReadResult result = read(encoder.file());
        if (file_type != activity_file) {
            EXPECT_TRUE(result.activities.empty());
            continue;
        }
        ASSERT_EQ(result.activities.size(), 1u);
        const Activity& activity = result.activities[0];
        EXPECT_EQ(activity.start_utc_s, start_unix);
        EXPECT_EQ(activity.distance_m, 2500.0);
        EXPECT_EQ(activity.timer_s, 890.0);
        EXPECT_EQ(activity.elapsed_s, 905.0);
        // The second lap has no valid sub-sport, and that does not wipe out the first lap's.
        EXPECT_EQ(activity.sub_sport, "trail");
    }
}

// Times as small as 1000 count from the device's own start and name no date. The start and the
// offset are therefore left out, though 3600 could be computed, while the elapsed time has its own
// field and is kept.
TEST(FitReader, DeviceRelativeTimesGiveNoStartAndNoOffset) {
    FitEncoder encoder;
    encoder.define(0, 18, session_fields).data(0, {1605, 1000, running, 0, 605000, 600000, 150000});
    encoder.define(1, 34, activity_fields).data(1, {1605, 1605 + 3600});
    const ReadResult result = read(encoder.file());
    ASSERT_EQ(result.activities.size(), 1u);
    EXPECT_EQ(result.activities[0].start_utc_s, std::nullopt);
    EXPECT_EQ(result.activities[0].utc_offset_s, std::nullopt);
    EXPECT_EQ(result.activities[0].elapsed_s, 605.0);
}

// The sessions come back in file order, each with its own start and sport. Numbers without a known
// name are kept in the text, as in sport_250, so the information is not lost.
TEST(FitReader, GivesEverySessionOfAMultisportFileWithItsSport) {
    FitEncoder encoder;
    encoder.define(0, 18, session_fields)
        .data(0, {start + 900, start, 5, 18, 900000, 900000, 75000})      // open water swim
        .data(0, {start + 1000, start + 900, 3, 34, 100000, 100000, 0})   // transition
        .data(0, {start + 4600, start + 1000, 2, 7, 3600000, 3600000, 0}) // road cycling
        .data(0, {start + 6400, start + 4600, 1, 2, 1800000, 1800000, 0}) // street running
        .data(0, {start + 6500, start + 6400, 250, 200, 1000, 1000, 0});  // numbers unknown
    const ReadResult result = read(encoder.file());
    // This must stop the test on a wrong count, since the loop below indexes five activities.
    ASSERT_EQ(result.activities.size(), 5u);
    const std::pair<std::string, std::string> sports[] = {{"swimming", "open_water"},
                                                          {"transition", "swim_to_bike_transition"},
                                                          {"cycling", "road"},
                                                          {"running", "street"},
                                                          {"sport_250", "sub_sport_200"}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(result.activities[i].sport, sports[i].first);
        EXPECT_EQ(result.activities[i].sub_sport, sports[i].second);
    }
    EXPECT_EQ(result.activities[3].start_utc_s, start_unix + 4600);
}

// With no fields in the definition, a session is just its header byte, so a tiny file can claim
// any number of them. The reader keeps the first 1000 and reports the other 500 in one warning,
// not in one each.
TEST(FitReader, KeepsAThousandSessionsOfAFileOfOneByteSessions) {
    FitEncoder encoder;
    encoder.define(0, 18, {});
    // The byte 0x00 is a data header for local type 0 with nothing after it.
    for (int i = 0; i < 1500; ++i)
        encoder.raw({0x00});
    const ReadResult result = read(encoder.file());
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.activities.size(), 1000u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0], "500 sessions after the first 1000 ignored");
}

// The second file defines local type 3 again in big order, and the first used it in little order.
// Carrying the old definition over would garble the second session.
TEST(FitReader, ReadsChainedFilesEachWithItsOwnDefinitions) {
    std::vector<std::uint8_t> bytes = running_file().file(HeaderSize::twelve);
    FitEncoder second;
    second.define(3, 18, session_fields, Order::big)
        .data(3, {start + 86400 + 605, start + 86400, running, trail, 605000, 600000, 150000});
    const std::vector<std::uint8_t> second_file = second.file();
    bytes.insert(bytes.end(), second_file.begin(), second_file.end());
    // Three zeros are no further FIT file, so they are counted in a warning and both activities
    // stay.
    bytes.insert(bytes.end(), {0, 0, 0});
    const ReadResult result = read(bytes);
    EXPECT_FALSE(result.error);
    ASSERT_EQ(result.activities.size(), 2u);
    expect_the_running_file(result.activities[0]);
    EXPECT_EQ(result.activities[1].start_utc_s, start_unix + 86400);
    // The first file's activity message gave its offset, not the second's.
    EXPECT_EQ(result.activities[1].utc_offset_s, std::nullopt);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("3 bytes after the FIT data"), std::string::npos);
}

TEST(FitReader, ABadCrcIsAWarningAndTheActivityIsStillRead) {
    // The value 1 picks the last byte of the file and 0 picks byte 12, where the CRC starts in a
    // 14-byte header. The exclusive or with a nonzero mask changes the byte whatever it held.
    for (const std::size_t damaged_from_end : {std::size_t{1}, std::size_t{0}}) {
        std::vector<std::uint8_t> bytes = running_file().file(HeaderSize::fourteen);
        // The file CRC's last byte, or the header CRC's first.
        bytes[damaged_from_end == 1 ? bytes.size() - 1 : 12] ^= 0x5A;
        const ReadResult result = read(bytes);
        EXPECT_FALSE(result.error);
        // The file CRC covers the header, so a damaged header CRC spoils both.
        ASSERT_EQ(result.warnings.size(), damaged_from_end == 1 ? 1u : 2u);
        // The header is checked first, so its warning comes first when there are two.
        EXPECT_NE(result.warnings[0].find(damaged_from_end == 1 ? "file CRC" : "header CRC"),
                  std::string::npos);
        ASSERT_EQ(result.activities.size(), 1u);
        expect_the_running_file(result.activities[0]);
    }
}

// A session read in full before the damage is still returned beside the error. The expected count
// thus depends on where the damage lies: 0 before the session message, 1 after it.
TEST(FitReader, DamagedInputGivesAOneLineReasonAndKeepsWholeSessions) {
    const std::vector<std::uint8_t> good = running_file().file(HeaderSize::twelve);
    // The error need only contain the given text, which leaves the reader free to add details such
    // as sizes.
    struct Case {
        const char* name;
        std::function<std::vector<std::uint8_t>()> bytes;
        std::string error;
        std::size_t activities;
    };
    const Case cases[] = {
        {"empty", [] { return std::vector<std::uint8_t>{}; }, "not a FIT file", 0},
        {"text", [] { return std::vector<std::uint8_t>(40, 'x'); }, "not a FIT file", 0},
        {"header size 13",
         [&] {
             // Only 12 and 14 are header sizes the encoder writes, and 13 is refused before any
             // message is read.
             std::vector<std::uint8_t> bytes = good;
             bytes[0] = 13;
             return bytes;
         },
         "not a FIT file", 0},
        {"header only", [&] { return std::vector<std::uint8_t>(good.begin(), good.begin() + 12); },
         "truncated: the header claims", 0},
        {"huge data size claimed",
         [&] {
             // Bytes 4 to 7 hold the data size, low byte first. The 255 bytes of messages become
             // 0xFF000000 + 255 = 4278190335, and the messages that are there are still read.
             std::vector<std::uint8_t> bytes = good;
             bytes[7] = 0xFF;
             return bytes;
         },
         "truncated: the header claims 4278190", 1},
        {"cut inside the records",
         [&] { return std::vector<std::uint8_t>(good.begin(), good.begin() + 60); },
         "truncated in a data message", 0},
        {"cut after the session",
         [&] { return std::vector<std::uint8_t>(good.begin(), good.end() - 5); },
         "truncated in a data message", 1},
        {"cut inside a definition",
         [&] {
             FitEncoder encoder = running_file();
             // The bytes open a definition of local type 5 for message 20 and announce three
             // fields, but stop within the first.
             encoder.raw({0x45, 0, 0, 20, 0, 3, 253, 4});
             std::vector<std::uint8_t> bytes = encoder.file();
             // This drops the file CRC, so the input ends with the half definition and no later
             // bytes can be taken for the rest of it.
             bytes.resize(bytes.size() - 2);
             return bytes;
         },
         "truncated in a definition message", 1},
        {"undefined local type",
         [&] {
             // The header byte 0x09 is a data message of local type 9, and running_file defines
             // only 0 to 4.
             return running_file().raw({0x09, 1, 2, 3}).file();
         },
         "data message of undefined local type 9", 1},
        {"unknown byte order",
         [&] {
             // The third byte is the byte order, where 0 is little and 1 is big.
             return running_file().raw({0x45, 0, 2, 20, 0, 0}).file();
         },
         "unknown byte order 2", 1},
        {"data size ends inside a message",
         [&] {
             std::vector<std::uint8_t> bytes = good;
             // Byte 4 is the low byte of the size, 255 here, so taking 3 away needs no borrow. The
             // claimed end now lies inside the activity message, though its bytes are all there.
             bytes[4] = static_cast<std::uint8_t>(bytes[4] - 3);
             return bytes;
         },
         "the data ends inside a data message", 1},
        {"chained file without its own definitions",
         [&] {
             std::vector<std::uint8_t> bytes = good;
             // Local type 3 is defined in the first file but not in this one, so the error shows
             // that definitions end with their file.
             const std::vector<std::uint8_t> tail = FitEncoder().raw({0x03, 1, 2}).file();
             bytes.insert(bytes.end(), tail.begin(), tail.end());
             return bytes;
         },
         "undefined local type 3", 1},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const ReadResult result = read(entry.bytes());
        // A missing error must stop the test, because the checks below read its text.
        ASSERT_TRUE(result.error);
        EXPECT_NE(result.error->find(entry.error), std::string::npos) << *result.error;
        EXPECT_EQ(result.error->find('\n'), std::string::npos);
        EXPECT_EQ(result.activities.size(), entry.activities);
    }
}

// Real files from watches, apps and other projects' test sets, read where they lie.
class FitCorpus : public testing::Test {
  protected:
    // A skip in SetUp keeps the test body from running, so the suite still passes on a machine
    // without the folder.
    void SetUp() override {
        if (!std::filesystem::is_directory(m_folder))
            GTEST_SKIP() << "no activity file corpus beside the source tree";
    }

    // Binary mode keeps the bytes as stored on platforms that translate line ends. A file that
    // cannot be opened reads as empty, which read_fit answers with an error.
    ReadResult read_corpus_file(const std::string& name) const {
        std::ifstream stream(m_folder / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        return read_fit(bytes, name);
    }

    // The source folder comes in as a macro from the build, and the corpus lies beside that
    // folder, not inside it.
    const std::filesystem::path m_folder =
        std::filesystem::path(STRIDEMETRICA_SOURCE_DIR) / "../shared/import-corpus/files";
};

// Errors and files without activities are accepted here. The test asks that read_fit returns for
// each file and that the activities it gives bear the file's name.
TEST_F(FitCorpus, EveryFitFileDecodesWithoutACrash) {
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
        if (entry.path().extension() != ".fit")
            continue;
        const ReadResult result = read_corpus_file(entry.path().filename().string());
        for (const Activity& activity : result.activities)
            EXPECT_EQ(activity.source, entry.path().filename().string());
    }
}

TEST_F(FitCorpus, RunningFilesGiveARunOfAPlausibleDistance) {
    // The Fenix file is a short test run of 158 m. The "broken" file is broken only
    // for readers that decode its developer fields; this one skips them.
    for (const char* name : {"fitparse__garmin-fenix-5-run.fit", "runpandas__run.fit",
                             "tormoder__mornindew-broken.fit"}) {
        SCOPED_TRACE(name);
        const ReadResult result = read_corpus_file(name);
        EXPECT_FALSE(result.error);
        ASSERT_EQ(result.activities.size(), 1u);
        const Activity& run = result.activities[0];
        EXPECT_EQ(run.sport, "running");
        ASSERT_TRUE(run.distance_m);
        // The lower bound leaves room for the 158 m run, and the upper one would catch centimetres
        // taken for metres in a run of more than 500 m.
        EXPECT_GT(*run.distance_m, 100);
        EXPECT_LT(*run.distance_m, 50000);
        ASSERT_TRUE(run.start_utc_s);
        EXPECT_GT(*run.start_utc_s, 1262304000); // after 2010
    }
}

TEST_F(FitCorpus, DamagedFilesGiveAnErrorOrAWarning) {
    for (const char* name : {"fitparse__activity-unexpected-eof.fit", "fitparse__nick.fit",
                             "fitparse__strava-android-app-201.10-b1218918.fit",
                             "fitparse__activity-filecrc.fit", "sportslib__empty-sessions.fit"}) {
        SCOPED_TRACE(name);
        const ReadResult result = read_corpus_file(name);
        // Damage in a checksum leaves the activity readable and gives a warning, while a cut file
        // gives an error. The test accepts either, but not silence.
        EXPECT_TRUE(result.error || !result.warnings.empty());
    }
}

} // namespace
