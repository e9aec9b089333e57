// The year load of a full year: 365 runs read into the year table with their
// paces derived, from memory (the reading rules alone) and from a real file
// through the file services.
#include "platform/file_system.h"
#include "year_data/file_services.h"
#include "year_data/table_fill.h"
#include "year_data/year_file_line.h"
#include "year_data/year_file_reader.h"
#include "year_data/year_table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string full_year() {
    std::string year;
    for (int run = 0; run < 365; ++run) {
        // Here every month takes 31 runs: run 31 is month 2, day 1, and run 364 is month 12, day
        // 24. With a race at every ninth run from 0, there are 41 races.
        const sm::year_data::EntryValues values{run % 9 == 0 ? "R" : "T",
                                                static_cast<float>(run / 31 + 1),
                                                static_cast<std::int16_t>(run % 31 + 1),
                                                3.1f + static_cast<float>(run % 17) * 0.7f,
                                                static_cast<float>(20 + run % 60),
                                                static_cast<float>(run % 60)};
        year += sm::year_data::year_file_line(values, "89") + "\r\n";
    }
    return year;
}

// Both the text and the table are made before the loop, so only reading and filling are timed. The
// one table is filled again on every pass.
void year_load_from_memory(benchmark::State& state) {
    const std::string year = full_year();
    auto table = std::make_unique<sm::year_data::YearTable>();
    for (auto _ : state) {
        // A new source and reader on each pass start again at the first byte.
        sm::year_data::MemoryBytes bytes(year);
        sm::year_data::YearFileReader reader(bytes);
        sm::year_data::load_year_table(*table, reader);
        benchmark::DoNotOptimize(table->pace.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * year.size()));
}
BENCHMARK(year_load_from_memory)->Unit(benchmark::kMicrosecond);

void year_load_from_file(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "sm-bench-XXXXXX").string();
    const fs::path directory = ::mkdtemp(pattern.data());
    // The unnamed stream closes with this statement, so the whole year is on disk before the first
    // open.
    std::ofstream(directory / "89.DAT", std::ios::binary) << full_year();
    sm::platform::FileSystem files;
    // The bare name "89.DAT" in the loop is looked up from this directory.
    files.set_current_directory(directory.string());
    auto table = std::make_unique<sm::year_data::YearTable>();
    for (auto _ : state) {
        // The order matters: FileBytes is given no name and reads through the file services, so
        // the file must be open first. Closing it at the end of the pass lets the next one open it
        // afresh. Opening and closing are thus part of the time, unlike in the memory benchmark.
        sm::year_data::open_for_reading(files, "89.DAT");
        sm::year_data::FileBytes bytes(files);
        sm::year_data::YearFileReader reader(bytes);
        sm::year_data::load_year_table(*table, reader);
        sm::year_data::close_all(files);
        benchmark::DoNotOptimize(table->pace.data());
    }
    // Runs after the last pass has closed the file, and outside the timed loop.
    fs::remove_all(directory);
}
BENCHMARK(year_load_from_file)->Unit(benchmark::kMicrosecond);

} // namespace
