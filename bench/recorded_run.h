// A FIT file as a watch writes it for the benchmarks: one record a second with
// time, position, distance, heart rate, speed, altitude and cadence, a lap each
// kilometre, a session and the activity, at 3:20 a kilometre.
#pragma once

#include "../tests/importers/fit_encoder.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace sm::bench {

// Writes the messages in reading order: each definition comes before its data, and the values of
// each data call must follow the field order of that definition. The loop writes the records and
// laps, and the session and activity close the file.
inline std::vector<std::uint8_t> recorded_run(std::uint32_t seconds,
                                              std::int64_t start_unix = 1717225200) {
    using namespace sm::tests::fit;
    const std::uint32_t start = fit_time(start_unix);
    // This is 3.33 metres a second, so 300 seconds make one kilometre.
    const double metres_a_second = 10000.0 / 3000.0;
    FitEncoder encoder;
    encoder
        .define(0, 0,
                {{0, base::enumeration},
                 {1, base::uint16},
                 {2, base::uint16},
                 {3, base::uint32z},
                 {4, base::uint32}})
        .data(0, {4, 1, 2697, 3999999999u, start});
    // Defined once, and then used by every record in the loop.
    encoder.define(1, 20,
                   {{253, base::uint32},
                    {0, base::sint32},
                    {1, base::sint32},
                    {5, base::uint32},
                    {2, base::uint16},
                    {6, base::uint16},
                    {3, base::uint8},
                    {4, base::uint8}});
    encoder.define(2, 19, lap_fields);
    std::uint32_t lap_start = 0;
    // Both ends are included, so 3000 seconds give 3001 records.
    for (std::uint32_t second = 0; second <= seconds; ++second) {
        const double metres = second * metres_a_second;
        // A full turn takes 2000 * 2 * pi, about 12,566 metres, so the position changes a little
        // each second.
        const double angle = metres / 2000.0;
        const auto latitude = static_cast<std::int32_t>(574000000 + 40000 * std::sin(angle));
        const auto longitude = static_cast<std::int32_t>(140000000 + 40000 * std::cos(angle));
        // Distance goes in as hundredths of a metre and speed as thousandths, so 3.33 metres a
        // second is stored as 3333.
        encoder.data(1, {start + second, static_cast<std::uint32_t>(latitude),
                         static_cast<std::uint32_t>(longitude),
                         static_cast<std::uint64_t>(metres * 100), 3000 + second % 50,
                         static_cast<std::uint64_t>(metres_a_second * 1000), 140 + second % 30,
                         85 + second % 5});
        // The first test keeps second 0 from closing an empty lap. A run of 1507 seconds gives
        // five laps of 300 and a last one of 7; when the end falls on a multiple of 300, only one
        // lap is written.
        if (second > lap_start && (second % 300 == 0 || second == seconds)) {
            const std::uint32_t lap_s = second - lap_start;
            encoder.data(2, {start + second, start + lap_start, lap_s * 1000, lap_s * 1000,
                             static_cast<std::uint64_t>(lap_s * metres_a_second * 100), 1, 2});
            lap_start = second;
        }
    }
    encoder.define(3, 18, session_fields)
        .data(3, {start + seconds, start, 1, 2, seconds * 1000, seconds * 1000,
                  static_cast<std::uint64_t>(seconds * metres_a_second * 100)});
    // Local number 0 is defined anew: its first message is already written, so data under 0 from
    // here on follows the activity's fields.
    encoder.define(0, 34, activity_fields).data(0, {start + seconds, start + seconds + 7200});
    return encoder.file();
}

} // namespace sm::bench
