// Reading a FIT file as a watch writes it: one record a second with time,
// position, distance, heart rate, speed, altitude and cadence, a lap each
// kilometre, a session and the activity. 3000 records are a 10 km run, 14400 a
// four-hour marathon.
#include "importers/fit/fit_reader.h"
#include "recorded_run.h"

#include <benchmark/benchmark.h>

namespace {

using sm::bench::recorded_run;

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
