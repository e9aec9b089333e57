// The pace of a run, derived when the year is loaded.
#pragma once

#include "year_data/year_table.h"

#include <cstdint>

namespace sm::year_data {

// Minutes per mile, and its whole minutes and seconds (0-59, 60 carried into the
// next minute), for the run in the slot. A run of no distance has pace 0.
void derive_pace(YearTable& table, std::int16_t slot);

} // namespace sm::year_data
