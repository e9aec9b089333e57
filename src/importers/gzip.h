// gzip-compressed copies of activity files, inflated in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sm::importers {

struct Inflated {
    std::vector<std::uint8_t> bytes;
    std::optional<std::string> error;
    // The output hit the bound: built to exhaust memory rather than damaged.
    bool over_limit = false;
};

// Starts with the gzip magic 1F 8B.
bool looks_like_gzip(std::span<const std::uint8_t> bytes);

// Inflates every member of the gzip stream (gzip may chain them), stopping with
// an error once the output would exceed `max_output` bytes, so a tiny file that
// unpacks to gigabytes costs no more than the bound. Bytes after the last member
// are ignored when they are zeros (padding) and an error otherwise.
Inflated gunzip(std::span<const std::uint8_t> bytes, std::size_t max_output);

} // namespace sm::importers
