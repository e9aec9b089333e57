/*
 * Finds the year files of a folder by name, puts them in order of year and reads each into one
 * list of runs. A file that fails keeps its record with an error code but adds no runs, and the
 * remaining files are still read. Only a folder that cannot be opened ends the work early.
 */
#include "data_tool/year_folder.h"

#include "numbers/runtime_error.h"
#include "platform/ascii.h"
#include "platform/error_code.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace sm::data_tool {

namespace fs = std::filesystem;

int full_year(int two_digits, int pivot) {
    // With a pivot of 70, 70 becomes 1970 and 69 becomes 2069.
    return two_digits >= pivot ? 1900 + two_digits : 2000 + two_digits;
}

std::optional<int> year_of_file_name(const std::string& name) {
    // The size is tested first so that both digits exist; the casts are needed because isdigit is
    // undefined for negative char values.
    if (name.size() != 6 || !std::isdigit(static_cast<unsigned char>(name[0])) ||
        !std::isdigit(static_cast<unsigned char>(name[1])))
        return std::nullopt;
    if (platform::upper_case(name.substr(2)) != ".DAT")
        return std::nullopt;
    return (name[0] - '0') * 10 + (name[1] - '0');
}

std::string year_file_name(int year) {
    // The second remainder keeps negative years in range: -1 gives 99.
    const int two_digits = ((year % 100) + 100) % 100;
    return std::string{static_cast<char>('0' + two_digits / 10),
                       static_cast<char>('0' + two_digits % 10)} +
           ".DAT";
}

std::string error_code_text(int code) {
    return "error " + std::to_string(code) + " (" +
           std::string(platform::error_meaning(static_cast<platform::ErrorCode>(code))) + ")";
}

std::vector<FolderRun> read_year_file(const std::string& bytes, YearFile& file) {
    std::vector<FolderRun> runs;
    year_data::MemoryBytes source(bytes);
    year_data::YearFileReader reader(source);
    int line = 1;
    try {
        while (!reader.end_of_data()) {
            // Noted before each read so that the handler below knows where the failed run began.
            line = reader.line();
            FolderRun run{file.year, reader.read_run(), file.name, line};
            runs.push_back(std::move(run));
        }
    } catch (const numbers::RuntimeError& error) {
        file.error_code = error.code;
        file.error_line = line;
        // Runs read before the error are dropped too, so a file counts whole or not at all.
        runs.clear();
    }
    file.runs = static_cast<int>(runs.size());
    return runs;
}

YearFolder read_year_folder(const fs::path& folder, int pivot) {
    YearFolder result;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        result.error = "cannot read the folder " + folder.string() + ": " + error.message();
        return result;
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const auto digits = year_of_file_name(name);
        if (!digits || !entry.is_regular_file(error))
            continue;
        result.files.emplace_back(name, full_year(*digits, pivot));
    }
    // A directory lists its entries in no fixed order; sorting here also puts the joined runs in
    // order of year.
    std::sort(result.files.begin(), result.files.end(),
              [](const YearFile& a, const YearFile& b) { return a.year < b.year; });
    for (YearFile& file : result.files) {
        // Binary mode hands CR LF and 1Ah to the reader unchanged.
        std::ifstream stream(folder / file.name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        if (!stream && !stream.eof()) {
            file.error_code = static_cast<int>(platform::ErrorCode::DeviceIoError);
            continue;
        }
        auto runs = read_year_file(bytes, file);
        result.runs.insert(result.runs.end(), std::make_move_iterator(runs.begin()),
                           std::make_move_iterator(runs.end()));
    }
    return result;
}

} // namespace sm::data_tool
