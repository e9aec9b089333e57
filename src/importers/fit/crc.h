// The 16-bit check value of FIT headers and files (the CRC-16 with the reflected
// polynomial 0x8005, worked a nibble at a time as FIT's own writers do).
#pragma once

#include <cstdint>
#include <span>

namespace sm::importers::fit {

std::uint16_t fit_crc(std::span<const std::uint8_t> bytes, std::uint16_t crc = 0);

} // namespace sm::importers::fit
