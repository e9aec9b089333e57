/*
 * Turns the error codes of the platform's file calls into exceptions. Each operation makes one
 * call and hands its code to raise_on_failure, so a normal return means success and a caller can
 * retry by running the same operation again.
 */
#include "year_data/file_services.h"

#include "numbers/runtime_error.h"

namespace sm::year_data {

namespace {

void raise_on_failure(platform::ErrorCode code) {
    if (code != platform::ErrorCode::None)
        throw numbers::RuntimeError(code);
}

} // namespace

void open_for_reading(platform::FileSystem& files, std::string_view name) {
    raise_on_failure(files.open_for_reading(name));
}

void open_for_appending(platform::FileSystem& files, std::string_view name) {
    raise_on_failure(files.open_for_appending(name));
}

void write_line(platform::FileSystem& files, std::string_view text) {
    raise_on_failure(files.write_line(text));
}

void close_all(platform::FileSystem& files) {
    raise_on_failure(files.close_all());
}

std::size_t FileBytes::read(std::span<std::uint8_t> into) {
    std::size_t got = 0;
    // The check comes before the return, so a failed read gives the caller no count.
    raise_on_failure(m_files.read(into, got));
    return got;
}

} // namespace sm::year_data
