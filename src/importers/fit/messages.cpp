// Reading FIT's record headers, definitions and data messages with bounds checks on
// every byte, and turning field bytes into numbers by their base type.
#include "importers/fit/messages.h"

#include "importers/fit/crc.h"

#include <array>
#include <bit>
#include <cmath>

namespace sm::importers::fit {

namespace {

// Decodes one FIT file and hands its data messages to a handler, which asks each for the fields it
// wants. read_messages() checks the header, fixes the data range and runs DataReader over it.
// Definitions fill one of 16 slots, and each data message is cut and timed by the definition in
// its slot. Message::value() then finds a field in that definition and decodes its bytes through
// base_types and number_of(). Order matters: a definition must precede its data, and compressed
// times build on the last timestamp.
enum class Kind : std::uint8_t { unsigned_number, signed_number, floating, not_a_number };

// The size is that of one element, not of the field. The invalid pattern is compared with the raw
// unsigned bits, before any sign extension.
struct BaseType {
    std::uint8_t size;
    Kind kind;
    std::uint64_t invalid;
};

// By the base type's number, the low five bits of its byte.
constexpr std::array<BaseType, 17> base_types = {{
    {1, Kind::unsigned_number, 0xFF},               // enum
    {1, Kind::signed_number, 0x7F},                 // sint8
    {1, Kind::unsigned_number, 0xFF},               // uint8
    {2, Kind::signed_number, 0x7FFF},               // sint16
    {2, Kind::unsigned_number, 0xFFFF},             // uint16
    {4, Kind::signed_number, 0x7FFFFFFF},           // sint32
    {4, Kind::unsigned_number, 0xFFFFFFFF},         // uint32
    {1, Kind::not_a_number, 0},                     // string
    {4, Kind::floating, 0xFFFFFFFF},                // float32
    {8, Kind::floating, 0xFFFFFFFFFFFFFFFF},        // float64
    {1, Kind::unsigned_number, 0},                  // uint8z
    {2, Kind::unsigned_number, 0},                  // uint16z
    {4, Kind::unsigned_number, 0},                  // uint32z
    {1, Kind::unsigned_number, 0xFF},               // byte
    {8, Kind::signed_number, 0x7FFFFFFFFFFFFFFF},   // sint64
    {8, Kind::unsigned_number, 0xFFFFFFFFFFFFFFFF}, // uint64
    {8, Kind::unsigned_number, 0},                  // uint64z
}};

constexpr std::uint32_t fit_signature = 0x5449462E; // ".FIT" read little-endian

// Works from the most significant byte down, so little-endian input is walked backwards: bytes 10
// 27 give 0x2710, or 10000, as 27 10 do in big-endian. The size may be at most 8, and the caller
// must know that the bytes exist.
std::uint64_t read_unsigned(const std::uint8_t* bytes, std::size_t size, ByteOrder order) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t index = order == ByteOrder::little_endian ? size - 1 - i : i;
        value = value << 8 | bytes[index];
    }
    return value;
}

std::uint32_t read_u32_le(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(
        read_unsigned(bytes.data() + at, 4, ByteOrder::little_endian));
}

// The result is a double, so 64-bit integers beyond 2^53 may lose their lowest digits; 32-bit ones
// stay exact.
std::optional<double> number_of(std::uint64_t raw, const BaseType& type) {
    if (raw == type.invalid)
        return std::nullopt;
    switch (type.kind) {
    case Kind::unsigned_number:
        return static_cast<double>(raw);
    case Kind::signed_number: {
        // Moves the type's sign bit up to bit 63 so that the shift back copies it down: a sint8 of
        // 0xFE is shifted by 56 and comes back as -2.
        const unsigned shift = 64 - 8 * type.size;
        return static_cast<double>(static_cast<std::int64_t>(raw << shift) >> shift);
    }
    case Kind::floating: {
        const double value =
            type.size == 4
                ? static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(raw)))
                : std::bit_cast<double>(raw);
        // Infinities and NaN patterns other than the invalid one also count as no value, so
        // callers can compare and round without testing for them.
        if (!std::isfinite(value))
            return std::nullopt;
        return value;
    }
    case Kind::not_a_number:
        break;
    }
    return std::nullopt;
}

std::string at_byte(std::size_t position) {
    return " at byte " + std::to_string(position);
}

// Walks the messages of one file's data; stops at the first damage.
class DataReader {
  public:
    // The span is the whole stream, while the end marks where this file's data stops; begin <= end
    // <= bytes.size() must hold.
    DataReader(std::span<const std::uint8_t> bytes, std::size_t begin, std::size_t end,
               MessageHandler& handler)
        : m_bytes(bytes), m_position(begin), m_end(end), m_handler(handler) {}

    // Empty when the data was read to its end; else what stopped it.
    std::optional<std::string> read_all() {
        while (m_position < m_end) {
            // Kept because m_position moves on during reading, and an error should name the byte
            // where the message began.
            const std::size_t message_start = m_position;
            const std::uint8_t header = m_bytes[m_position++];
            std::optional<std::string> problem;
            // A compressed header has two bits of local type and five of time: 0xA5 is type 1 with
            // time 5. It must be tested first, since its bit 0x40 belongs to the local type.
            if (header & 0x80)
                problem = data_message((header >> 5) & 0x03, header & 0x1F);
            else if (header & 0x40)
                problem = definition(header & 0x0F, (header & 0x20) != 0);
            else
                problem = data_message(header & 0x0F, std::nullopt);
            if (problem)
                return *problem + at_byte(message_start);
        }
        return std::nullopt;
    }

  private:
    // Each advance of m_position is checked first, so it never passes m_end and the difference
    // cannot wrap.
    bool have(std::size_t count) const { return m_end - m_position >= count; }

    std::string short_of_bytes(const char* what) const {
        // Data that reaches the end of the stream was cut off; otherwise the header's size ends in
        // the middle of a message.
        return std::string(m_end == m_bytes.size() ? "truncated in " : "the data ends inside ") +
               what;
    }

    // The slot is replaced only after the whole definition has been read, and a later definition
    // may give the same local type a new layout.
    std::optional<std::string> definition(std::uint8_t local_type, bool developer_fields) {
        if (!have(5))
            return short_of_bytes("a definition message");
        const std::uint8_t* fixed = m_bytes.data() + m_position;
        if (fixed[1] > 1)
            return "unknown byte order " + std::to_string(fixed[1]) + " in a definition message";
        MessageDefinition definition;
        definition.byte_order = fixed[1] == 0 ? ByteOrder::little_endian : ByteOrder::big_endian;
        // The global number is itself written in the declared byte order: 00 14 in big-endian is
        // 20, a record.
        definition.global_number =
            static_cast<std::uint16_t>(read_unsigned(fixed + 2, 2, definition.byte_order));
        const std::size_t field_count = fixed[4];
        m_position += 5;
        if (!have(field_count * 3))
            return short_of_bytes("a definition message");
        definition.fields.reserve(field_count);
        // Fields lie back to back, so sizes 4, 4 and 2 begin at 0, 4 and 8. At most 255 fields of
        // 255 bytes come to 65025, which fits the 16-bit offset.
        std::size_t offset = 0;
        for (std::size_t i = 0; i < field_count; ++i, m_position += 3) {
            const std::uint8_t* field = m_bytes.data() + m_position;
            definition.fields.push_back(
                {field[0], field[1], field[2], static_cast<std::uint16_t>(offset)});
            offset += field[1];
        }
        if (developer_fields) {
            if (!have(1))
                return short_of_bytes("a definition message");
            const std::size_t developer_count = m_bytes[m_position++];
            if (!have(developer_count * 3))
                return short_of_bytes("a definition message");
            // Only their sizes matter: the developers' own fields are skipped.
            for (std::size_t i = 0; i < developer_count; ++i, m_position += 3)
                offset += m_bytes[m_position + 1];
        }
        // Includes the developer bytes, without which the next header would be read from the
        // middle of this message.
        definition.data_size = offset;
        m_definitions[local_type] = std::move(definition);
        return std::nullopt;
    }

    std::optional<std::string> data_message(std::uint8_t local_type,
                                            std::optional<std::uint8_t> time_offset) {
        const std::optional<MessageDefinition>& definition = m_definitions[local_type];
        if (!definition)
            return "data message of undefined local type " + std::to_string(local_type);
        // Must come before message_time() as well, which cuts the same bytes out of the span.
        if (!have(definition->data_size))
            return short_of_bytes("a data message");
        const Message message(*definition, m_bytes.subspan(m_position, definition->data_size),
                              message_time(*definition, time_offset));
        m_position += definition->data_size;
        // Compressed times are remembered too, so a run of them can cross several 32-second
        // windows. A message without a time leaves the last one standing.
        if (message.timestamp())
            m_last_timestamp = message.timestamp();
        m_handler.message(message);
        return std::nullopt;
    }

    // A compressed header holds the low five bits of the time; they roll over
    // the last full timestamp.
    std::optional<std::uint32_t> message_time(const MessageDefinition& definition,
                                              std::optional<std::uint8_t> time_offset) const {
        if (!time_offset) {
            // A temporary message without a time, made only to read field 253 with the usual
            // decoding.
            const Message plain(definition, m_bytes.subspan(m_position, definition.data_size),
                                std::nullopt);
            return plain.whole_value(timestamp_field);
        }
        if (!m_last_timestamp)
            return std::nullopt;
        // With a last time of 1005, whose low bits are 13, an offset of 20 gives 992 + 20 = 1012.
        // An offset of 3 is below 13, so the window has rolled over: 995 + 32 = 1027.
        std::uint32_t time = (*m_last_timestamp & ~0x1Fu) | *time_offset;
        if (*time_offset < (*m_last_timestamp & 0x1Fu))
            time += 0x20;
        return time;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position;
    std::size_t m_end;
    MessageHandler& m_handler;
    // One slot for each four-bit local type; read_all() masks the index, so it stays within 0 to
    // 15.
    std::array<std::optional<MessageDefinition>, 16> m_definitions;
    std::optional<std::uint32_t> m_last_timestamp;
};

} // namespace

// The first field with the number decides, even if it cannot be decoded. Reads stay inside m_data
// because it was cut to data_size, which covers all fields.
std::optional<double> Message::value(std::uint8_t field_number) const {
    for (const FieldDefinition& field : m_definition.fields) {
        if (field.number != field_number)
            continue;
        // The upper bits are dropped, so 0x84 is type 4, uint16; numbers 17 to 31 have no entry.
        const std::size_t type_number = field.base_type & 0x1F;
        if (type_number >= base_types.size())
            return std::nullopt;
        const BaseType& type = base_types[type_number];
        // Six bytes of uint16 pass as an array and give the first element; three bytes, or none,
        // give nothing.
        if (field.size < type.size || field.size % type.size != 0)
            return std::nullopt;
        return number_of(
            read_unsigned(m_data.data() + field.offset, type.size, m_definition.byte_order), type);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> Message::whole_value(std::uint8_t field_number) const {
    const std::optional<double> number = value(field_number);
    // The range is checked before the cast, which is undefined for a double that does not fit. A
    // float32 of 4.0 gives 4, while 4.5 and -1 give nothing.
    if (!number || *number < 0 || *number > 0xFFFFFFFF || *number != std::floor(*number))
        return std::nullopt;
    return static_cast<std::uint32_t>(*number);
}

bool starts_with_fit_header(std::span<const std::uint8_t> bytes) {
    // The length test comes first so that the later reads stay in bounds; 13 bytes that announce a
    // 14-byte header fail.
    return bytes.size() >= 12 && (bytes[0] == 12 || bytes[0] == 14) && bytes.size() >= bytes[0] &&
           read_u32_le(bytes, 8) == fit_signature;
}

FileOutcome read_messages(std::span<const std::uint8_t> bytes, std::size_t start,
                          MessageHandler& handler) {
    FileOutcome outcome;
    // Stays at the end of the stream on the early returns below, so nothing is then taken for a
    // chained file.
    outcome.end = bytes.size();
    const std::span<const std::uint8_t> rest = bytes.subspan(start);
    if (!starts_with_fit_header(rest)) {
        outcome.error = "no FIT file header" + at_byte(start);
        return outcome;
    }
    const std::size_t header_size = rest[0];
    const std::uint32_t claimed_size = read_u32_le(rest, 4);
    if (header_size == 14) {
        const auto stored = static_cast<std::uint16_t>(rest[12] | rest[13] << 8);
        // FIT allows a header CRC of 0 for one that was not computed. A mismatch is only a
        // warning, and reading goes on.
        if (stored != 0 && stored != fit_crc(rest.first(12)))
            outcome.warnings.push_back("header CRC does not match" + at_byte(start));
    }

    const std::size_t data_begin = start + header_size;
    const std::size_t present = bytes.size() - data_begin;
    // Compared with what is left instead of adding the claim to data_begin, a sum that could wrap
    // where sizes have 32 bits.
    const bool whole = claimed_size <= present;
    const std::size_t data_end = data_begin + (whole ? claimed_size : present);
    // A truncated file is still walked as far as it goes, so the handler gets the whole messages
    // before the cut.
    DataReader reader(bytes, data_begin, data_end, handler);
    outcome.error = reader.read_all();
    if (!whole) {
        std::string reason = "truncated: the header claims " + std::to_string(claimed_size) +
                             " data bytes, " + std::to_string(present) + " are there";
        if (outcome.error)
            reason += " (" + *outcome.error + ")";
        outcome.error = std::move(reason);
        return outcome;
    }

    if (bytes.size() - data_end < 2) {
        outcome.warnings.push_back("file CRC missing" + at_byte(data_end));
        return outcome;
    }
    const auto stored = static_cast<std::uint16_t>(bytes[data_end] | bytes[data_end + 1] << 8);
    // Covers header and data together, from the file's own start rather than the stream's.
    if (stored != fit_crc(bytes.subspan(start, data_end - start)))
        outcome.warnings.push_back("file CRC does not match" + at_byte(data_end));
    outcome.end = data_end + 2;
    return outcome;
}

} // namespace sm::importers::fit
