/*
 * Checks the verdict of year_file_load_error on the bytes of a year file: no value when they load,
 * otherwise the number of the runtime error that stops the load.
 */
#include "platform/web/year_file_check.h"

#include "numbers/runtime_error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace sm::platform::web {
namespace {

using numbers::ErrorCode;

std::optional<std::int16_t> code(ErrorCode error) {
    return static_cast<std::int16_t>(error);
}

TEST(YearFileCheck, TakesWhatTheYearLoadReadsAndRefusesWhereItStops) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::int16_t> error;
    };
    // The cut-short run has six of its seven values. Day 40000 is above 32767, the signed 16-bit
    // limit, and 1e38 divided by 1e-38 is far beyond a float's range.
    const Case cases[] = {
        {"an empty year", "", std::nullopt},
        {"whole runs", "T, 3  15 89 5.2  40  30 \r\nR, 4  1 89 3  21  0 \r\n", std::nullopt},
        {"a run of no distance", "T, 3  15 89 0  40  30 \r\n", std::nullopt},
        {"the data ends before an end marker", "T, 3  15 89 5.2  40  30 \r\n\x1A", std::nullopt},
        {"the data ends within a run", "T, 1  3 90 4  33\r\n", code(ErrorCode::InputPastEndOfFile)},
        {"a day out of range", "T, 1  40000 89 4  33  36 \r\n", code(ErrorCode::Overflow)},
        {"a pace out of range", "T, 1  3 89 1e-38  1e38  0 \r\n", code(ErrorCode::Overflow)},
    };
    for (const Case& check : cases)
        EXPECT_EQ(year_file_load_error(check.bytes), check.error) << check.name;
}

TEST(YearFileCheck, TakesTheSampleYear) {
    std::ifstream file(STRIDEMETRICA_SOURCE_DIR "/examples/89.DAT", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // A file that fails to open also reads as empty, and an empty year is accepted, so without
    // this the test would pass with no sample.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(year_file_load_error(bytes), std::nullopt);
}

} // namespace
} // namespace sm::platform::web
