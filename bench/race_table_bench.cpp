// The race table of a full year with 68 races, two full pages, in both graphics
// modes.
#include "report_bench_year.h"
#include "screens/reports/race_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sm;

void race_table_from_a_full_year(benchmark::State& state) {
    tests::ReportPc pc(bench::graphics_mode(state.range(0)));
    bench::fill_full_year(pc);
    for (auto _ : state) {
        pc.type("  "); // the page break, the closing wait
        reports::race_table(pc.program);
        benchmark::DoNotOptimize(pc.display.character_at(4, 2));
    }
}
BENCHMARK(race_table_from_a_full_year)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
