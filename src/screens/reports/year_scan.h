// How far the month and race reports read the year table.
#pragma once

#include "year_data/year_table.h"

#include <algorithm>

namespace sm::reports {

// The slot whose number equals the record counter (one past the last run loaded,
// left empty by the year load), but never beyond the slot count.
inline int last_slot_to_scan(const year_data::YearTable& table) {
    return std::min({static_cast<int>(table.record_counter), static_cast<int>(table.slot_count),
                     static_cast<int>(year_data::slots)});
}

} // namespace sm::reports
