// Filling the year table from the year file, one run at a time, so that each of
// the file steps around it can be retried on its own.
#pragma once

#include "year_data/year_file_reader.h"
#include "year_data/year_table.h"

#include <cstdint>

namespace sm::year_data {

class TableFill {
  public:
    // Empties the seven stored columns of every slot (the derived ones keep what
    // they hold) and sets the record counter to 1.
    explicit TableFill(YearTable& table);

    // Whether a slot is left for another run.
    bool room() const { return m_slot <= slots; }
    // Puts the run into the next slot, derives its pace and counts it.
    void store(const YearRun& run);

  private:
    YearTable& m_table;
    std::int16_t m_slot = 1;
};

// The whole load without the traps of the file steps: every run of the data, or
// the first 365 of them. Returns true when runs were left over.
bool load_year_table(YearTable& table, YearFileReader& reader);

} // namespace sm::year_data
