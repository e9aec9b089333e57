// What the reports show of a run: its distance in miles and kilometres, its time
// and its paces, derived the way the program derives them, and their texts.
#pragma once

#include "data_tool/calendar.h"
#include "data_tool/year_folder.h"

#include <optional>
#include <string>

namespace sm::data_tool {

inline constexpr double metres_per_mile = 1609.344;
inline constexpr double kilometres_per_mile = metres_per_mile / 1000;

double run_miles(const FolderRun& run);
double run_kilometres(const FolderRun& run);
// Minutes plus seconds over 60, as the program adds them.
double run_minutes(const FolderRun& run);
// The program's pace: minutes per mile in single precision; empty for no distance
// or a distance below 0.
std::optional<float> run_pace(const FolderRun& run);
// The run's date in its file's year, when its month and day exist.
std::optional<Date> run_date(const FolderRun& run);
bool is_race(const FolderRun& run);

// The program's number text without the sign place in front of a number of 0 or
// more ("5.2", ".5", "1E+07", "-3").
std::string stored_number_text(float value);

// Full: h:mm:ss, the seconds rounded to whole ones ("0:42:36", "3:02:09"), for
// machines; Short: m:ss under an hour ("42:36"), as runners write a race time.
enum class TimeStyle { Full, Short };
std::string time_text(double minutes, TimeStyle style = TimeStyle::Full);
// m:ss of a pace in minutes, split as the program splits one (floor, seconds to
// nearest, ties to even, 60 carried).
std::string pace_text(float pace_minutes);
// A number with the given places after the point ("13.10").
std::string fixed_text(double value, int decimals);

} // namespace sm::data_tool
