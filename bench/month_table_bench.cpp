// The month table of a 31-run month from a full year, typed at the month
// prompt, in both graphics modes. The 31st run takes a second page.
#include "report_bench_year.h"
#include "screens/reports/month_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sm;

void month_table_from_a_full_year(benchmark::State& state) {
    tests::ReportPc pc(bench::graphics_mode(state.range(0)));
    bench::fill_full_year(pc);
    for (auto _ : state) {
        pc.type("3\r  "); // March at the prompt, the page break, the closing wait
        reports::month_table(pc.program);
        benchmark::DoNotOptimize(pc.display.character_at(4, 2));
    }
}
BENCHMARK(month_table_from_a_full_year)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
