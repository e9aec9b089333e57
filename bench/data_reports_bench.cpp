// The data tool's totals and records over a 40-year log (40 year files of 365
// runs in a temporary folder): the whole command, reading, adding up and
// writing its table to a stream that drops it.
#include "data_tool/command.h"
#include "year_data/year_file_line.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The object owns the folder it creates: the constructor fills it and the destructor deletes it
// with everything inside. Pass it by reference, since a copy going out of scope would remove the
// files the other still names.
class GeneratedLog {
  public:
    GeneratedLog() {
        std::string pattern = (fs::temp_directory_path() / "sm-reports-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        for (int year = 1980; year < 2020; ++year) {
            // The file name keeps the last two digits, so 1980 gives "80" and 2019 gives "19".
            // Forty consecutive years repeat no pair; more than a hundred would overwrite earlier
            // files.
            const std::string characters = std::to_string(year).substr(2);
            std::string bytes;
            for (int run = 0; run < 365; ++run) {
                // Run 31 becomes month 2, day 4, and run 364 month 12, day 1. The day never passes
                // 28, so each date exists in any month, though some dates occur twice.
                const sm::year_data::EntryValues values{run % 9 == 0 ? "R" : "T",
                                                        static_cast<float>(run / 31 + 1),
                                                        static_cast<std::int16_t>(run % 28 + 1),
                                                        3.1f + static_cast<float>(run % 17) * 0.7f,
                                                        static_cast<float>(20 + run % 60),
                                                        static_cast<float>(run % 60)};
                bytes += sm::year_data::year_file_line(values, characters) + "\r\n";
            }
            // The unnamed stream closes at the end of this statement, so the file is complete
            // before any command reads it. Binary mode keeps the "\r\n" endings as built.
            std::ofstream(m_folder / (characters + ".DAT"), std::ios::binary) << bytes;
        }
    }
    ~GeneratedLog() { fs::remove_all(m_folder); }
    std::string folder() const { return m_folder.string(); }

  private:
    fs::path m_folder;
};

const GeneratedLog& generated_log() {
    // Built on the first call, then shared by the three benchmarks; its destructor clears the
    // folder at normal program exit.
    static const GeneratedLog log;
    return log;
}

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    // Claiming the full count tells the stream that the write succeeded, so it never enters a
    // failed state.
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

void run_command(benchmark::State& state, std::vector<std::string> arguments) {
    arguments.push_back("--dir");
    // The first call generates the log here, ahead of the loop, so that work is not timed.
    arguments.push_back(generated_log().folder());
    NullBuffer buffer;
    std::ostream null(&buffer);
    sm::data_tool::Streams streams{null, null};
    for (auto _ : state) {
        const int status = sm::data_tool::run_tool(arguments, streams);
        if (status != 0)
            state.SkipWithError("the command failed");
    }
}

void totals_by_week(benchmark::State& state) {
    run_command(state, {"totals", "--by", "week"});
}
void totals_by_month(benchmark::State& state) {
    run_command(state, {"totals", "--by", "month"});
}
void records(benchmark::State& state) {
    run_command(state, {"records"});
}

} // namespace

BENCHMARK(totals_by_week)->Unit(benchmark::kMillisecond);
BENCHMARK(totals_by_month)->Unit(benchmark::kMillisecond);
BENCHMARK(records)->Unit(benchmark::kMillisecond);
