/*
 * Builds a run's line for the year file and tests whether a pair of year characters survives being
 * read back. The test writes a probe run and parses it with the same reader the load uses, so
 * writer and reader are held to one set of rules.
 */
#include "year_data/year_file_line.h"

#include "numbers/number_text.h"
#include "numbers/numeric_value.h"
#include "numbers/runtime_error.h"
#include "year_data/year_file_reader.h"

namespace sm::year_data {

std::string year_characters(std::string_view year_file_name) {
    const std::size_t slash = year_file_name.rfind('/');
    if (slash != std::string_view::npos)
        year_file_name.remove_prefix(slash + 1);
    return std::string(year_file_name.substr(0, 2));
}

std::string year_file_line(const EntryValues& run, std::string_view year_characters) {
    using numbers::number_text;
    std::string line = run.run_type;
    line += ',';
    line += number_text(run.month) + ' ';
    line += number_text(run.day) + ' ';
    line += year_characters;
    // No blank is added between year and miles; the one in front of a number that is not negative
    // parts them, as in "23 5 ".
    line += number_text(run.miles) + ' ';
    line += number_text(run.minutes) + ' ';
    line += number_text(run.seconds) + ' ';
    return line;
}

bool year_characters_read_back(std::string_view year_characters) {
    const EntryValues probe{"T", 3, 15, 5.2f, 40, 30};
    const std::string line = year_file_line(probe, year_characters) + "\r\n";
    MemoryBytes bytes(line);
    YearFileReader reader(bytes);
    try {
        const YearRun run = reader.read_run();
        // A field shifted by the year characters shows up in the distance, minutes or seconds, or
        // as data left over.
        return reader.end_of_data() && run.year == numbers::numeric_value(year_characters) &&
               run.miles == probe.miles && run.minutes == probe.minutes &&
               run.seconds == probe.seconds;
    } catch (const numbers::RuntimeError&) {
        return false;
    }
}

} // namespace sm::year_data
