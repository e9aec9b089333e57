// Any bytes as a year file: the load gives a table or one of the program's error
// codes, never a crash, a hang or a write past the last slot. The first byte
// chooses how many bytes each read hands out, so that reads end anywhere.
#include "numbers/runtime_error.h"
#include "year_data/table_fill.h"
#include "year_data/year_file_reader.h"
#include "year_data/year_table.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

using sm::year_data::slots;

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static auto table = std::make_unique<sm::year_data::YearTable>();
    const std::size_t piece_size = data[0] % 64 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    sm::year_data::MemoryBytes source(bytes, piece_size);
    sm::year_data::YearFileReader reader(source);
    try {
        sm::year_data::load_year_table(*table, reader);
    } catch (const sm::numbers::RuntimeError& error) {
        check(error.code == static_cast<std::int16_t>(sm::numbers::ErrorCode::Overflow) ||
              error.code == static_cast<std::int16_t>(sm::numbers::ErrorCode::InputPastEndOfFile));
        return 0;
    }
    const std::int16_t runs = static_cast<std::int16_t>(table->record_counter - 1);
    check(runs >= 0 && runs <= slots);
    for (std::int16_t slot = runs + 1; slot <= slots; ++slot)
        check(table->run_type[slot].empty() && table->month[slot] == 0 && table->day[slot] == 0 &&
              table->miles[slot] == 0 && table->seconds[slot] == 0);
    for (std::int16_t slot = 1; slot <= runs; ++slot)
        check(table->pace_seconds[slot] >= 0 && table->pace_seconds[slot] <= 59);
    return 0;
}
