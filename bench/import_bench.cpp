// The whole import of a ten-year archive: about 3,000 FIT files as watches
// write them (runs of 25 to 60 minutes, a record a second), read, set against
// each other and written into ten empty year files.
#include "data_tool/command.h"
#include "recorded_run.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int archive_files = 3000;
// 2014-01-01 06:00 UTC, and a run every 29 hours for ten years.
constexpr std::int64_t first_start = 1388556000;
// The last run starts 2999 * 29 hours, about 3,624 days, after the first, which is still within
// 2023, so the archive touches ten calendar years. The gap also far exceeds the longest run, so no
// two runs overlap.
constexpr std::int64_t between_runs_s = 29 * 3600;

fs::path temporary_folder() {
    std::string pattern = (fs::temp_directory_path() / "sm-import-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

struct Archive {
    // Initialised before the constructor body runs, so the folder exists when the first file is
    // written.
    fs::path folder = temporary_folder();
    std::uintmax_t bytes = 0;

    Archive() {
        for (int index = 0; index < archive_files; ++index) {
            // The product is taken before the remainder: index 299 gives 1500 + 2093 = 3593
            // seconds, and index 300 starts again at 1500. Files of equal length still differ in
            // their start time.
            const auto seconds = static_cast<std::uint32_t>(1500 + index * 7 % 2100);
            const std::vector<std::uint8_t> file =
                sm::bench::recorded_run(seconds, first_start + index * between_runs_s);
            // Counting from 100000 gives every name six digits, so name order is also start order.
            std::ofstream(folder / (std::to_string(100000 + index) + ".fit"), std::ios::binary)
                .write(reinterpret_cast<const char*>(file.data()),
                       static_cast<std::streamsize>(file.size()));
            bytes += file.size();
        }
    }
    ~Archive() { fs::remove_all(folder); }
};

void import_ten_years(benchmark::State& state) {
    // Static, so a repeated call of the benchmark reuses the files; building them falls outside
    // the timed loop.
    static const Archive archive;
    for (auto _ : state) {
        // Each pass needs a fresh folder, because a second import into the same one would meet the
        // runs already written. Making and removing it are kept out of the measured time.
        state.PauseTiming();
        const fs::path years = temporary_folder();
        state.ResumeTiming();
        std::ostringstream out;
        std::ostringstream err;
        sm::data_tool::Streams streams{out, err, false};
        const std::vector<std::string> arguments = {"--dir", years.string(),
                                                    archive.folder.string()};
        if (sm::data_tool::import_command(arguments, streams) != 0)
            state.SkipWithError("the import failed");
        state.PauseTiming();
        fs::remove_all(years);
        state.ResumeTiming();
    }
    // Items are files here, so the reported rate is files per second.
    state.SetItemsProcessed(state.iterations() * archive_files);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(archive.bytes));
    state.counters["archive_MB"] = static_cast<double>(archive.bytes) / 1e6;
}
// The count is fixed because one pass already reads all 3000 files.
BENCHMARK(import_ten_years)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
