// Number text of a million mixed values: the 16-bit integers and single-precision
// values of a year file and of the report screens, small and large, fixed and
// exponent forms.
#include "numbers/number_text.h"
#include "services/formatted_print.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::size_t value_count = 1'000'000;

struct MixedValues {
    std::vector<float> singles;
    std::vector<std::int16_t> integers;
};

// The values are made once, on the first call, and both vectors are then only read.
const MixedValues& mixed_values() {
    static const MixedValues values = [] {
        MixedValues mixed;
        // The fixed seed repeats the same sequence on every run, so timings can be compared. The
        // standard leaves the distributions' algorithms open, so another standard library may give
        // other values.
        std::mt19937 random(1989);
        std::uniform_real_distribution<float> miles(0.5f, 30.0f);
        std::uniform_int_distribution<int> minutes(0, 240);
        std::uniform_real_distribution<float> magnitude(-38.0f, 36.0f);
        std::uniform_int_distribution<int> integer(-32768, 32767);
        for (std::size_t i = 0; i < value_count; ++i) {
            // Three of four cases feed the singles, giving 750,000 of them and 250,000 integers.
            switch (i % 4) {
            case 0:
                // Cuts to one decimal: 12.37 becomes 123.7, then 123, then 12.3.
                mixed.singles.push_back(static_cast<float>(static_cast<int>(miles(random) * 10)) /
                                        10);
                break;
            case 1:
                mixed.singles.push_back(static_cast<float>(minutes(random)));
                break;
            case 2:
                // The exponent stays below 36 and the factor below 30, so the product stays under
                // about 3e37, within the range of a float. At the low end, values near 5e-39 are
                // subnormal.
                mixed.singles.push_back(std::pow(10.0f, magnitude(random)) * miles(random));
                break;
            default:
                mixed.integers.push_back(static_cast<std::int16_t>(integer(random)));
                break;
            }
        }
        return mixed;
    }();
    return values;
}

void number_text_of_a_million_mixed_values(benchmark::State& state) {
    const MixedValues& values = mixed_values();
    for (auto _ : state) {
        // Adding up the lengths makes every conversion count towards a used result, so one
        // DoNotOptimize after both loops is enough.
        std::size_t length = 0;
        for (const float value : values.singles)
            length += sm::numbers::number_text(value).size();
        for (const std::int16_t value : values.integers)
            length += sm::numbers::number_text(value).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(value_count));
    // The rate divides the values converted by the time, and the inversion turns that into time
    // per value: 10 passes in 2 seconds are 5 million values a second, shown as 2e-7.
    state.counters["seconds_per_value"] =
        benchmark::Counter(static_cast<double>(state.iterations() * value_count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(number_text_of_a_million_mixed_values)->Unit(benchmark::kMillisecond);

void formatted_table_row(benchmark::State& state) {
    for (auto _ : state) {
        // Eight items fill the eight number fields from left to right: three for the date, one for
        // the miles and two for each colon pair. Building the vector is part of the measured time.
        auto row = sm::services::formatted_text(
            "##/##/##    ##.#   ###:##    ##:##",
            std::vector<sm::services::FormatItem>{3, 15, 89, 6.25f, 50, 0, 8, 0});
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(formatted_table_row);

} // namespace
