/*
 * Empties the year table, then stores runs one after another until the reader has no more or the
 * table has no room. The slot and the record counter advance together, after a run is complete.
 */
#include "year_data/table_fill.h"

#include "year_data/run_pace.h"

namespace sm::year_data {

TableFill::TableFill(YearTable& table) : m_table(table) {
    // The bound is inclusive, so the slot numbered slots is emptied too.
    for (std::int16_t slot = 0; slot <= slots; ++slot) {
        table.run_type[slot].clear();
        table.month[slot] = 0;
        table.day[slot] = 0;
        table.year[slot] = 0;
        table.miles[slot] = 0;
        table.minutes[slot] = 0;
        table.seconds[slot] = 0;
    }
    // The counter stays one above the number of runs stored: after 3 runs it is 4.
    table.record_counter = 1;
}

void TableFill::store(const YearRun& run) {
    m_table.run_type[m_slot] = run.run_type;
    m_table.month[m_slot] = run.month;
    m_table.day[m_slot] = run.day;
    m_table.year[m_slot] = run.year;
    m_table.miles[m_slot] = run.miles;
    m_table.minutes[m_slot] = run.minutes;
    m_table.seconds[m_slot] = run.seconds;
    // Reads the distance and time back from the slot, so it must follow those assignments. If it
    // raises, the run is not counted.
    derive_pace(m_table, m_slot);
    ++m_slot;
    ++m_table.record_counter;
}

bool load_year_table(YearTable& table, YearFileReader& reader) {
    TableFill fill(table);
    while (!reader.end_of_data()) {
        // Tested only while data remains, so a year that exactly fills the table returns false.
        if (!fill.room())
            return true;
        fill.store(reader.read_run());
    }
    return false;
}

} // namespace sm::year_data
