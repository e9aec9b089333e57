// Any bytes as a year file: the load gives a table or one of the program's error
// codes, never a crash, a hang or a write past the last slot. The first byte
// chooses how many bytes each read hands out, so that reads end anywhere.
#include "log/table_fill.h"
#include "log/year_file_reader.h"
#include "log/year_table.h"
#include "services/runtime_error.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

using sm::log::slots;

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static auto table = std::make_unique<sm::log::YearTable>();
    const std::size_t piece_size = data[0] % 64 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    sm::log::MemoryBytes source(bytes, piece_size);
    sm::log::YearFileReader reader(source);
    try {
        sm::log::load_year_table(*table, reader);
    } catch (const sm::services::RuntimeError& error) {
        check(error.code == static_cast<std::int16_t>(sm::services::ErrorCode::Overflow) ||
              error.code == static_cast<std::int16_t>(sm::services::ErrorCode::InputPastEndOfFile));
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
