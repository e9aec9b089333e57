// Telling the input formats apart by their content, never by the file name.
#pragma once

#include <cstdint>
#include <span>

namespace sm::importers {

enum class InputFormat { Fit, Gzip, Zip, Gpx, Tcx, ActivityList, Unknown };

// FIT: a header of 12 or 14 bytes with ".FIT" at byte 8. gzip: 1F 8B. zip:
// "PK\3\4". GPX and TCX: the root element gpx or TrainingCenterDatabase (or a
// bare Activities, as some tools write TCX), after an optional byte order mark,
// blanks, the XML declaration, comments and a DOCTYPE. Activity lists: a CSV
// header line that the list reader knows.
InputFormat detect_format(std::span<const std::uint8_t> bytes);

} // namespace sm::importers
