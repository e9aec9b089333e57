// The year graph of a full year in both graphics modes.
#include "report_bench_year.h"
#include "screens/reports/year_graph.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sm;

void year_graph_from_a_full_year(benchmark::State& state) {
    tests::ReportPc pc(bench::graphics_mode(state.range(0)));
    bench::fill_full_year(pc);
    for (auto _ : state) {
        pc.type(" "); // the closing wait
        reports::year_graph(pc.program);
        benchmark::DoNotOptimize(pc.display.pixel(75, 160));
    }
}
BENCHMARK(year_graph_from_a_full_year)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
