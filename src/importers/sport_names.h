// One spelling for the sports that files and lists name in their own words.
#pragma once

#include <string>
#include <string_view>

namespace sm::importers {

// Lower case words joined by underscores ("Trail Run" gives "trail_running"),
// with the common names of running, cycling, walking, hiking and swimming
// (English, German, French, Spanish; Strava's GPX numbers 9 for a run and 1 for
// a ride) mapped to one name each. Other names keep their own words.
std::string sport_name(std::string_view text);

} // namespace sm::importers
