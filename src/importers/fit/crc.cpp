// The FIT check value over a run of bytes. FIT's writers work it a nibble at a
// time from a 16-entry table; the same steps make byte tables at compile time.
#include "importers/fit/crc.h"

#include <array>

namespace sm::importers::fit {

namespace {

constexpr std::array<std::uint16_t, 16> nibble_table = {
    0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00, 0x2800, 0xE401,
    0xA001, 0x6C00, 0x7800, 0xB401, 0x5000, 0x9C01, 0x8801, 0x4400};

constexpr std::uint16_t add_nibble(std::uint16_t crc, unsigned nibble) {
    const std::uint16_t low = nibble_table[crc & 0x0F];
    crc = static_cast<std::uint16_t>((crc >> 4) & 0x0FFF);
    return static_cast<std::uint16_t>(crc ^ low ^ nibble_table[nibble & 0x0F]);
}

// Eight tables, each the one before carried one byte further: eight bytes then take
// eight look-ups that do not wait on each other. Table 0 is the check value of
// each byte alone.
constexpr std::array<std::array<std::uint16_t, 256>, 8> tables = [] {
    std::array<std::array<std::uint16_t, 256>, 8> result{};
    for (unsigned byte = 0; byte < 256; ++byte)
        result[0][byte] = add_nibble(add_nibble(0, byte), byte >> 4);
    for (std::size_t table = 1; table < 8; ++table)
        for (unsigned byte = 0; byte < 256; ++byte) {
            const std::uint16_t previous = result[table - 1][byte];
            result[table][byte] =
                static_cast<std::uint16_t>((previous >> 8) ^ result[0][previous & 0xFF]);
        }
    return result;
}();

} // namespace

std::uint16_t fit_crc(std::span<const std::uint8_t> bytes, std::uint16_t crc) {
    const std::uint8_t* at = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8; left -= 8, at += 8)
        crc = static_cast<std::uint16_t>(tables[7][(at[0] ^ crc) & 0xFF] ^
                                         tables[6][(at[1] ^ (crc >> 8)) & 0xFF] ^ tables[5][at[2]] ^
                                         tables[4][at[3]] ^ tables[3][at[4]] ^ tables[2][at[5]] ^
                                         tables[1][at[6]] ^ tables[0][at[7]]);
    for (; left > 0; --left, ++at)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ tables[0][(crc ^ *at) & 0xFF]);
    return crc;
}

} // namespace sm::importers::fit
