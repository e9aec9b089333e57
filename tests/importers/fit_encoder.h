// A small FIT writer for the tests and the benchmark: definitions in either byte
// order with any field sizes and developer fields, data messages with plain or
// compressed-timestamp headers, and the file header and CRCs around them.
#pragma once

#include "importers/fit/crc.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sm::tests::fit {

namespace base {
// The low five bits number the type and index the table in base_size. The high bit, 0x80, is set
// on the types of more than one byte, whose values depend on the byte order.
constexpr std::uint8_t enumeration = 0x00;
constexpr std::uint8_t sint8 = 0x01;
constexpr std::uint8_t uint8 = 0x02;
constexpr std::uint8_t sint16 = 0x83;
constexpr std::uint8_t uint16 = 0x84;
constexpr std::uint8_t sint32 = 0x85;
constexpr std::uint8_t uint32 = 0x86;
constexpr std::uint8_t string = 0x07;
constexpr std::uint8_t float32 = 0x88;
constexpr std::uint8_t uint32z = 0x8C;
constexpr std::uint8_t byte = 0x0D;
} // namespace base

// Unix time to FIT time.
constexpr std::uint32_t fit_time(std::int64_t unix_s) {
    // FIT counts seconds from 1989-12-31 00:00 UTC, so 1717225200 becomes 1086159600. An earlier
    // time would wrap round in the unsigned result.
    return static_cast<std::uint32_t>(unix_s - 631065600);
}

// All bits set marks a field of these types as having no value.
constexpr std::uint32_t invalid_uint32 = 0xFFFFFFFF;
constexpr std::uint8_t invalid_enum = 0xFF;

// The members stand in the order number, type, size, but a definition message holds number, size,
// type; define does the swap.
struct FieldSpec {
    std::uint8_t number;
    std::uint8_t base_type;
    std::uint8_t size = 0; // 0: the base type's size
};

enum class Order : std::uint8_t { little, big };
// The value is itself the header's first byte. Fourteen adds a header CRC to the twelve bytes.
enum class HeaderSize : std::uint8_t { twelve = 12, fourteen = 14 };

// The remainder keeps an unknown type inside the table of 17 sizes. For uint32z, 0x8C & 0x1F is
// 12, which gives 4 bytes.
inline std::uint8_t base_size(std::uint8_t base_type) {
    constexpr std::uint8_t sizes[] = {1, 1, 1, 2, 2, 4, 4, 1, 4, 8, 1, 2, 4, 1, 8, 8, 8};
    return sizes[(base_type & 0x1F) % 17];
}

// The fields of the messages the import reads, as watches define them.
inline const std::vector<FieldSpec> lap_fields = {
    {253, base::uint32}, {2, base::uint32},       {7, base::uint32},      {8, base::uint32},
    {9, base::uint32},   {25, base::enumeration}, {39, base::enumeration}};
// Values passed to data follow this order, with the sport before the durations. In lap_fields the
// sport comes last, so the two lists of values are not interchangeable.
inline const std::vector<FieldSpec> session_fields = {
    {253, base::uint32}, {2, base::uint32}, {5, base::enumeration}, {6, base::enumeration},
    {7, base::uint32},   {8, base::uint32}, {9, base::uint32}};
inline const std::vector<FieldSpec> activity_fields = {{253, base::uint32}, {5, base::uint32}};

// Messages gather in m_data in call order, and file wraps them without changing them, so one
// encoder can give several files. A local type must be defined before data or compressed uses it,
// since its stored definition decides how the values are laid out.
class FitEncoder {
  public:
    // The local type must be below 16: it fills four bits of the header byte and indexes
    // m_definitions. Defining it again replaces the layout for the messages that follow.
    FitEncoder& define(std::uint8_t local, std::uint16_t global, std::vector<FieldSpec> fields,
                       Order order = Order::little,
                       std::vector<std::uint8_t> developer_field_sizes = {}) {
        const bool developer = !developer_field_sizes.empty();
        // 0x40 marks a definition and 0x20 says that a developer field list follows, so local type
        // 1 with developer fields starts with 0x61.
        m_data.push_back(static_cast<std::uint8_t>(0x40 | (developer ? 0x20 : 0) | local));
        m_data.push_back(0);
        m_data.push_back(order == Order::big ? 1 : 0);
        put(global, 2, order);
        m_data.push_back(static_cast<std::uint8_t>(fields.size()));
        for (FieldSpec& field : fields) {
            // The size is filled in on the stored copy too, because put_values relies on it later.
            if (field.size == 0)
                field.size = base_size(field.base_type);
            m_data.insert(m_data.end(), {field.number, field.size, field.base_type});
        }
        if (developer) {
            m_data.push_back(static_cast<std::uint8_t>(developer_field_sizes.size()));
            for (std::size_t i = 0; i < developer_field_sizes.size(); ++i)
                m_data.insert(m_data.end(),
                              {static_cast<std::uint8_t>(i), developer_field_sizes[i], 0});
        }
        // The lists are moved away only here, after their bytes have been written.
        m_definitions[local] = {std::move(fields), order, std::move(developer_field_sizes)};
        return *this;
    }

    // One value a field, in the definition's order. A field longer than its base
    // type holds the value first and invalid bytes after; a shorter one the value's
    // low bytes.
    FitEncoder& data(std::uint8_t local, const std::vector<std::uint64_t>& values) {
        m_data.push_back(local);
        put_values(local, values);
        return *this;
    }

    // This header has two bits for the local type and five for the time, so local must be 0 to 3.
    // Local 1 with offset 0x1F gives 0x80 | 0x20 | 0x1F = 0xBF.
    FitEncoder& compressed(std::uint8_t local, std::uint8_t time_offset,
                           const std::vector<std::uint64_t>& values) {
        m_data.push_back(static_cast<std::uint8_t>(0x80 | local << 5 | (time_offset & 0x1F)));
        put_values(local, values);
        return *this;
    }

    // The bytes go in unchecked, which lets a test write broken messages. A definition added this
    // way is not recorded, so data cannot use it.
    FitEncoder& raw(std::vector<std::uint8_t> bytes) {
        m_data.insert(m_data.end(), bytes.begin(), bytes.end());
        return *this;
    }

    // The header, the data and the file CRC.
    std::vector<std::uint8_t> file(HeaderSize header_size = HeaderSize::fourteen) const {
        std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(header_size), 0x20, 0x54,
                                           0x08};
        // The size counts the messages alone, without header or CRC, and is little-endian whatever
        // order the messages use.
        const auto size = static_cast<std::uint32_t>(m_data.size());
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
        bytes.insert(bytes.end(), {'.', 'F', 'I', 'T'});
        if (header_size == HeaderSize::fourteen) {
            // The header CRC covers the twelve bytes before it, so it is taken before its own
            // bytes are added.
            const std::uint16_t crc = importers::fit::fit_crc(bytes);
            bytes.insert(bytes.end(), {static_cast<std::uint8_t>(crc & 0xFF),
                                       static_cast<std::uint8_t>(crc >> 8)});
        }
        bytes.insert(bytes.end(), m_data.begin(), m_data.end());
        // The file CRC runs over the header as well, including the header's CRC.
        const std::uint16_t crc = importers::fit::fit_crc(bytes);
        bytes.insert(bytes.end(),
                     {static_cast<std::uint8_t>(crc & 0xFF), static_cast<std::uint8_t>(crc >> 8)});
        return bytes;
    }

  private:
    struct Definition {
        std::vector<FieldSpec> fields;
        Order order = Order::little;
        std::vector<std::uint8_t> developer_field_sizes;
    };

    // For 0x1234 in two bytes, big order writes 0x12 and then 0x34. A size below the value's width
    // keeps the low bytes, and positions past the eighth byte become zero, since a shift of 64 or
    // more is undefined.
    void put(std::uint64_t value, std::size_t size, Order order) {
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t shift = order == Order::little ? i : size - 1 - i;
            m_data.push_back(static_cast<std::uint8_t>(shift < 8 ? value >> (8 * shift) : 0));
        }
    }

    // Missing values count as zero and surplus ones are ignored. A uint32 field of size 8 gets the
    // value in four bytes and then four of 0xFF; one of size 3 gets the three low bytes.
    void put_values(std::uint8_t local, const std::vector<std::uint64_t>& values) {
        const Definition& definition = m_definitions[local];
        for (std::size_t i = 0; i < definition.fields.size(); ++i) {
            const FieldSpec& field = definition.fields[i];
            const std::uint64_t value = i < values.size() ? values[i] : 0;
            const std::size_t size = base_size(field.base_type);
            if (field.size < size) {
                put(value, field.size, definition.order);
                continue;
            }
            put(value, size, definition.order);
            m_data.insert(m_data.end(), field.size - size, 0xFF);
        }
        // Developer fields come after the ordinary ones and hold filler, so a reader that does not
        // skip them loses its place in the next message.
        for (const std::uint8_t size : definition.developer_field_sizes)
            m_data.insert(m_data.end(), size, 0xAB);
    }

    // There is one slot for each value of the four-bit local type.
    std::array<Definition, 16> m_definitions;
    std::vector<std::uint8_t> m_data;
};

} // namespace sm::tests::fit
