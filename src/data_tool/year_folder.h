// The year files of one folder as the data tool sees them: every YY.DAT read by
// the program's own reading rules, each run with its year, file and line.
#pragma once

#include "year_data/year_file_reader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sm::data_tool {

inline constexpr int default_pivot = 70;

// The year a two-digit year file stands for: 19YY from the pivot on, else 20YY.
int full_year(int two_digits, int pivot);

// The two digits of a year file's name ("89.DAT", in any case), or nothing for
// any other name.
std::optional<int> year_of_file_name(const std::string& name);

// The name of the year file of a year: its last two digits and ".DAT".
std::string year_file_name(int year);

struct FolderRun {
    int year = 0; // four digits
    year_data::YearRun run;
    std::string file; // the file's name in the folder
    int line = 0;     // where the run's first field stands
};

struct YearFile {
    YearFile(std::string file_name, int file_year) : name(std::move(file_name)), year(file_year) {}

    std::string name;
    int year = 0;
    int runs = 0;
    // Why the program could not load it: the error code and the line it stopped at.
    std::optional<int> error_code;
    int error_line = 0;
};

struct YearFolder {
    // The years in order, each file's runs in file order; a file the program
    // cannot load gives none.
    std::vector<FolderRun> runs;
    std::vector<YearFile> files;
    // Set when the folder itself cannot be read.
    std::optional<std::string> error;
};

// A program's error code in words: "error 62 (input past end of file)".
std::string error_code_text(int code);

// Reads every year file of the folder.
YearFolder read_year_folder(const std::filesystem::path& folder, int pivot = default_pivot);

// The runs of one year file's bytes, as the program's load reads them; on an
// error, the code and its line go into the file's record and no run is given.
std::vector<FolderRun> read_year_file(const std::string& bytes, YearFile& file);

} // namespace sm::data_tool
