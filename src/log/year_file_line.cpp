/*
 * Builds the text of one run for a year file and takes the year's characters from that file's
 * name.
 */
#include "log/year_file_line.h"

#include "services/number_text.h"
#include "services/text_ops.h"

namespace sm::log {

// Drops the folders first: "data/97.DAT" gives "97".
std::string year_characters(std::string_view year_file_name) {
    const std::size_t slash = year_file_name.rfind('/');
    if (slash != std::string_view::npos)
        year_file_name.remove_prefix(slash + 1);
    return services::left_part(year_file_name, 2);
}

std::string year_file_line(const EntryValues& run, std::string_view year_characters) {
    using services::number_text;
    std::string line = run.run_type;
    line += ',';
    line += number_text(run.month) + ' ';
    line += number_text(run.day) + ' ';
    // The year is the one value after the comma that gets no blank behind it.
    line += year_characters;
    line += number_text(run.miles) + ' ';
    line += number_text(run.minutes) + ' ';
    line += number_text(run.seconds) + ' ';
    return line;
}

} // namespace sm::log
