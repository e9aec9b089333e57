// Splitting comma-separated text into records of fields, after RFC 4180:
// quoted fields may hold separators, line ends and doubled quotes; lines end
// in CR LF or LF (a lone CR ends a line too).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sm::importers {

using CsvRecord = std::vector<std::string>;

struct CsvResult {
    std::vector<CsvRecord> records;
    // Set when the quoting is broken; `records` then holds the records before it.
    std::optional<std::string> error;
};

// A UTF-8 byte order mark in front is dropped, and so are blank lines. A quote
// inside an unquoted field is kept as a character (spreadsheets write such
// fields); text between a closing quote and the next separator, and a quote that
// is never closed, are errors.
CsvResult split_csv(std::string_view text);

// The first record only, for telling lists apart by their header.
std::optional<CsvRecord> first_csv_record(std::string_view text);

} // namespace sm::importers
