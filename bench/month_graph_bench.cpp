// Drawing the month graph from a full year: 365 runs, 31 of them in the month
// shown, chosen with the picker; in both graphics modes.
#include "report_bench_year.h"
#include "screens/reports/month_graph.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sm;

void month_graph_from_a_full_year(benchmark::State& state) {
    tests::ReportPc pc(bench::graphics_mode(state.range(0)), true);
    bench::fill_full_year(pc);
    for (auto _ : state) {
        pc.type("5 "); // May in the picker, then the closing wait
        reports::month_graph(pc.program);
        benchmark::DoNotOptimize(pc.display.pixel(64, 100));
    }
}
BENCHMARK(month_graph_from_a_full_year)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
