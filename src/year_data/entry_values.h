// The run being entered: program-wide, overwritten by each entry and never
// cleared between entries.
#pragma once

#include <cstdint>
#include <string>

namespace sm::year_data {

struct EntryValues {
    std::string run_type;
    float month = 0;
    std::int16_t day = 0;
    float miles = 0;
    float minutes = 0;
    float seconds = 0;
};

} // namespace sm::year_data
