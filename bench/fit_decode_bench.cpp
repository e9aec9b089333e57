// Reading a FIT file as a watch writes it: one record a second with time,
// position, distance, heart rate, speed, altitude and cadence, a lap each
// kilometre, a session and the activity. 3000 records are a 10 km run, 14400 a
// four-hour marathon.
#include "../tests/importers/fit_encoder.h"
#include "importers/fit/fit_reader.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace sm::tests::fit;

std::vector<std::uint8_t> recorded_run(std::uint32_t seconds) {
    const std::uint32_t start = fit_time(1717225200);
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
    encoder.define(1, 20,
                   {{253, base::uint32},
                    {0, base::sint32},
                    {1, base::sint32},
                    {5, base::uint32},
                    {2, base::uint16},
                    {6, base::uint16},
                    {3, base::uint8},
                    {4, base::uint8}});
    encoder.define(2, 19,
                   {{253, base::uint32},
                    {2, base::uint32},
                    {7, base::uint32},
                    {8, base::uint32},
                    {9, base::uint32},
                    {25, base::enumeration},
                    {39, base::enumeration}});
    std::uint32_t lap_start = 0;
    for (std::uint32_t second = 0; second <= seconds; ++second) {
        const double metres = second * metres_a_second;
        const double angle = metres / 2000.0;
        const auto latitude = static_cast<std::int32_t>(574000000 + 40000 * std::sin(angle));
        const auto longitude = static_cast<std::int32_t>(140000000 + 40000 * std::cos(angle));
        encoder.data(1, {start + second, static_cast<std::uint32_t>(latitude),
                         static_cast<std::uint32_t>(longitude),
                         static_cast<std::uint64_t>(metres * 100), 3000 + second % 50,
                         static_cast<std::uint64_t>(metres_a_second * 1000), 140 + second % 30,
                         85 + second % 5});
        if (second > lap_start && (second % 300 == 0 || second == seconds)) {
            const std::uint32_t lap_s = second - lap_start;
            encoder.data(2, {start + second, start + lap_start, lap_s * 1000, lap_s * 1000,
                             static_cast<std::uint64_t>(lap_s * metres_a_second * 100), 1, 2});
            lap_start = second;
        }
    }
    encoder
        .define(3, 18,
                {{253, base::uint32},
                 {2, base::uint32},
                 {5, base::enumeration},
                 {6, base::enumeration},
                 {7, base::uint32},
                 {8, base::uint32},
                 {9, base::uint32}})
        .data(3, {start + seconds, start, 1, 2, seconds * 1000, seconds * 1000,
                  static_cast<std::uint64_t>(seconds * metres_a_second * 100)});
    encoder.define(0, 34, {{253, base::uint32}, {5, base::uint32}})
        .data(0, {start + seconds, start + seconds + 7200});
    return encoder.file();
}

void fit_decode(benchmark::State& state) {
    const std::vector<std::uint8_t> file = recorded_run(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        sm::importers::ReadResult result = sm::importers::fit::read_fit(file, "run.fit");
        benchmark::DoNotOptimize(result.activities.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(fit_decode)->Arg(3000)->Arg(14400)->Unit(benchmark::kMicrosecond);

} // namespace
