// Drawing the month graph from a full year: 365 runs, 31 of them in the month
// shown, chosen with the picker; in both graphics modes.
#include "platform/pointer_driver.h"
#include "platform/virtual_display.h"
#include "program.h"
#include "reports/month_graph.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace {

using namespace sm;

class QueueHost : public platform::Host {
  public:
    std::deque<std::uint8_t> keys;
    std::int64_t clock_ms = 0;

    std::optional<std::uint8_t> poll_key_code() override {
        ++clock_ms;
        if (keys.empty())
            return std::nullopt;
        const std::uint8_t code = keys.front();
        keys.pop_front();
        return code;
    }
    std::int64_t milliseconds() override { return clock_ms; }
};

// Months of 31, 28, 31, ... days, one run a day: May holds 31 of them; 68 are races.
void fill_year(log::YearTable& table) {
    constexpr int month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int slot = 1;
    int races = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= month_days[month - 1]; ++day, ++slot) {
            const bool race = slot % 5 == 0 && races < 68;
            races += race;
            table.run_type[slot] = race ? "R" : "T";
            table.month[slot] = static_cast<float>(month);
            table.day[slot] = static_cast<std::int16_t>(day);
            table.miles[slot] = static_cast<float>(3 + (day * 7) % 11);
            table.minutes[slot] = table.miles[slot] * 7.5f + static_cast<float>(day % 5);
            table.pace[slot] = table.minutes[slot] / table.miles[slot];
        }
    table.slot_count = log::slots;
    table.record_counter = static_cast<std::int16_t>(slot);
    table.year_file_name = "89.DAT";
}

void month_graph_from_a_full_year(benchmark::State& state) {
    const bool sixteen_colours = state.range(0) == 1;
    platform::VirtualDisplay display;
    QueueHost host;
    platform::MouseDriver driver(true, -1, 2);
    services::Screen screen(display);
    services::Keyboard keyboard(host);
    Program program(screen, keyboard, driver);
    program.pointer_present = -1;
    screen.switch_mode(sixteen_colours ? platform::DisplayMode::Color16
                                       : platform::DisplayMode::TwoColour);
    if (sixteen_colours) {
        program.colour_flag = -1;
        screen.set_colours(7, 1);
    }
    fill_year(program.year_table);
    for (auto _ : state) {
        host.keys = {'5', ' '}; // May in the picker, then the closing wait
        reports::month_graph(program);
        benchmark::DoNotOptimize(display.pixel(64, 100));
    }
}
BENCHMARK(month_graph_from_a_full_year)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
