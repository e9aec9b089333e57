#include "platform/web/year_file_check.h"

#include "log/table_fill.h"
#include "log/year_file_reader.h"
#include "log/year_table.h"
#include "services/runtime_error.h"

#include <memory>

namespace sm::platform::web {

std::optional<std::int16_t> year_file_load_error(std::string_view bytes) {
    const auto table = std::make_unique<log::YearTable>();
    log::MemoryBytes source(bytes);
    log::YearFileReader reader(source);
    try {
        log::load_year_table(*table, reader);
    } catch (const services::RuntimeError& error) {
        return error.code;
    }
    return std::nullopt;
}

} // namespace sm::platform::web
