// How one run is written into the year file.
#pragma once

#include "year_data/entry_values.h"

#include <string>
#include <string_view>

namespace sm::year_data {

// The two characters that stand for the year in each line and on the reports:
// the first two of the file's own name, after any directory in front of it
// ("runs/89.DAT" gives 89, "9.DAT" gives "9.").
std::string year_characters(std::string_view year_file_name);

// The line without its line end: the run type, a comma, the month and the day as
// number text with a blank after each, the year characters, then the miles, the
// minutes and the seconds as number text with a blank after each.
std::string year_file_line(const EntryValues& run, std::string_view year_characters);

// Whether a line with these year characters reads back as the run it was written
// from: the year field is then read as these two characters are, and the fields
// after it stay in step. Blanks and commas can merge the year with the distance
// ("  " or ", "), a comma in front can move the field (",5" reads as 5), and a 1Ah
// ends the data. The run entry takes no distance below 0, so a line always has a
// blank after the year characters.
bool year_characters_read_back(std::string_view year_characters);

} // namespace sm::year_data
