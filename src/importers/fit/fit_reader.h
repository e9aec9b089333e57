// Reading FIT activity files (Garmin's Flexible and Interoperable Data Transfer
// format) into activities: one a session, for every FIT file chained in the bytes.
#pragma once

#include "importers/activity.h"

#include <cstdint>
#include <span>
#include <string>

namespace sm::importers::fit {

// True when the bytes begin with a FIT file header, whatever their name.
bool looks_like_fit(std::span<const std::uint8_t> bytes);

// `source` names the input in the activities and messages.
ReadResult read_fit(std::span<const std::uint8_t> bytes, std::string source);

} // namespace sm::importers::fit
