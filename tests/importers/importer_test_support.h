// Test helpers: texts as byte spans, and gzip streams and zip archives made in
// memory with zlib and libzip.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sm::importers::testing {

inline std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::uint8_t> gzip_of(std::string_view text);

// Entries as (name, content), deflated.
std::vector<std::uint8_t> zip_of(const std::vector<std::pair<std::string, std::string>>& entries);

} // namespace sm::importers::testing
