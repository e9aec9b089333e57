// The one entry for reading any activity input: the format is told by the
// content, and gzip copies and zip archives are opened in memory and their
// contents read the same way.
#pragma once

#include "importers/activity.h"
#include "importers/activity_list_reader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace sm::importers {

// Reads a FIT file; the caller passes the FIT decoder, so this library does not
// depend on it.
using FitReader = std::function<ReadResult(std::span<const std::uint8_t>, std::string)>;

inline constexpr std::size_t mebibyte = std::size_t{1} << 20;

struct ReadOptions {
    DistanceUnit distance_unit = DistanceUnit::Kilometres;
    // Bounds on what compressed input may unpack to: one gzip stream, one zip
    // entry, and everything unpacked in one call together.
    std::size_t max_gzip_bytes = 256 * mebibyte;
    std::size_t max_zip_entry_bytes = 256 * mebibyte;
    std::size_t max_total_unpacked_bytes = 1024 * mebibyte;
    // How deep archives and gzip copies may nest in each other.
    int max_nesting = 4;
};

// Each activity's source is `source`, with ":entry" added for each archive
// level ("export.zip:activities/1.fit.gz"). Warnings start with the source they
// concern. Entries of a zip archive whose content is no activity format (photos,
// other lists) are skipped silently; those that fail to read give warnings. A
// zip archive holding an app's activities.csv (any folder, any case) takes its
// activities from that list, and reads the files the list names only for what
// their rows lack (distance, times, start); every other entry is read by
// content. Hitting a bound is an error of the whole input, with the activities
// read before it kept.
ReadResult read_activities(std::span<const std::uint8_t> bytes, std::string source,
                           const FitReader& read_fit, const ReadOptions& options = {});

} // namespace sm::importers
