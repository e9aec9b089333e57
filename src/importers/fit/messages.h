// The message layer of FIT: one file's header, its definition messages and the
// data messages they describe, handed to a handler one whole message at a time.
// Knows nothing of what the messages mean; the activity mapping does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sm::importers::fit {

enum class ByteOrder : std::uint8_t { little_endian, big_endian };

struct FieldDefinition {
    std::uint8_t number = 0;
    std::uint8_t size = 0;
    std::uint8_t base_type = 0;
    // Where the field's bytes begin in the message's data.
    std::uint16_t offset = 0;
};

struct MessageDefinition {
    std::uint16_t global_number = 0;
    ByteOrder byte_order = ByteOrder::little_endian;
    std::vector<FieldDefinition> fields;
    // The bytes of one data message after its header: fields and developer fields.
    std::size_t data_size = 0;
};

// One data message: its definition and its bytes, valid during the handler's call.
class Message {
  public:
    Message(const MessageDefinition& definition, std::span<const std::uint8_t> data,
            std::optional<std::uint32_t> timestamp)
        : m_definition(definition), m_data(data), m_timestamp(timestamp) {}

    std::uint16_t global_number() const { return m_definition.global_number; }
    // The field's first value as a number; empty when the message lacks the field,
    // the field holds its base type's invalid value, or it is not a number (a string,
    // a size that is no whole number of its base type's size).
    std::optional<double> value(std::uint8_t field_number) const;
    // The value when it is a whole number that fits 32 bits unsigned: times,
    // counts and enumerations, whatever base type a writer gave them.
    std::optional<std::uint32_t> whole_value(std::uint8_t field_number) const;
    // The timestamp field (253), or the time a compressed-timestamp header gives.
    std::optional<std::uint32_t> timestamp() const { return m_timestamp; }

  private:
    const MessageDefinition& m_definition;
    std::span<const std::uint8_t> m_data;
    std::optional<std::uint32_t> m_timestamp;
};

class MessageHandler {
  public:
    virtual ~MessageHandler() = default;
    virtual void message(const Message& message) = 0;
};

// The field number every message uses for its time.
inline constexpr std::uint8_t timestamp_field = 253;

// True when a FIT file header begins the bytes: size 12 or 14, ".FIT" at byte 8.
bool starts_with_fit_header(std::span<const std::uint8_t> bytes);

// What reading one FIT file out of a byte stream gave.
struct FileOutcome {
    // Where a chained file would begin: after this file's CRC.
    std::size_t end = 0;
    std::vector<std::string> warnings;
    // A one-line reason when the file could not be read to its end.
    std::optional<std::string> error;
};

// Reads the FIT file that begins at `start` and hands each data message to
// `handler`. Never reads past the bytes there are, whatever the header claims.
FileOutcome read_messages(std::span<const std::uint8_t> bytes, std::size_t start,
                          MessageHandler& handler);

} // namespace sm::importers::fit
