// The FIT check value over a run of bytes, low nibble first.
#include "importers/fit/crc.h"

#include <array>

namespace sm::importers::fit {

namespace {

constexpr std::array<std::uint16_t, 16> nibble_table = {
    0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00, 0x2800, 0xE401,
    0xA001, 0x6C00, 0x7800, 0xB401, 0x5000, 0x9C01, 0x8801, 0x4400};

std::uint16_t add_nibble(std::uint16_t crc, unsigned nibble) {
    const std::uint16_t low = nibble_table[crc & 0x0F];
    crc = static_cast<std::uint16_t>((crc >> 4) & 0x0FFF);
    return static_cast<std::uint16_t>(crc ^ low ^ nibble_table[nibble & 0x0F]);
}

} // namespace

std::uint16_t fit_crc(std::span<const std::uint8_t> bytes, std::uint16_t crc) {
    for (const std::uint8_t byte : bytes) {
        crc = add_nibble(crc, byte);
        crc = add_nibble(crc, byte >> 4);
    }
    return crc;
}

} // namespace sm::importers::fit
