/*
 * Loads the bytes into a throwaway table with the program's own reader and turns a thrown
 * RuntimeError into its code.
 */
#include "platform/web/year_file_check.h"

#include "numbers/runtime_error.h"
#include "year_data/table_fill.h"
#include "year_data/year_file_reader.h"
#include "year_data/year_table.h"

#include <memory>

namespace sm::platform::web {

std::optional<std::int16_t> year_file_load_error(std::string_view bytes) {
    const auto table = std::make_unique<year_data::YearTable>();
    year_data::MemoryBytes source(bytes);
    year_data::YearFileReader reader(source);
    // Only RuntimeError becomes a result; an exception of another type passes on to the caller.
    try {
        year_data::load_year_table(*table, reader);
    } catch (const numbers::RuntimeError& error) {
        return error.code;
    }
    return std::nullopt;
}

} // namespace sm::platform::web
