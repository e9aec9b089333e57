// The record splitter: one pass over the text, a field at a time.
#include "importers/csv.h"

#include <algorithm>

namespace sm::importers {

namespace {

// Splits CSV text into records by moving one position forward through it. split asks read_record
// for a record, and read_record asks read_field for one field after another and consumes the
// separator or line end behind each. The field readers stop on that separator and leave it for
// read_record. A reader that returns false has put its message into m_error, which split copies
// into the result.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

enum class Stop { Record, All };

class CsvSplitter {
  public:
    explicit CsvSplitter(std::string_view text) : m_text(text) {
        if (m_text.starts_with(byte_order_mark))
            m_position = byte_order_mark.size();
    }

    CsvResult split(Stop stop) {
        CsvResult result;
        while (m_position < m_text.size()) {
            CsvRecord record;
            if (!read_record(record)) {
                result.error = m_error;
                break;
            }
            // A line holding only a pair of quotes also gives one empty field and is dropped; a
            // line with a lone comma gives two empty fields and is kept.
            if (record.size() == 1 && record.front().empty())
                continue; // a blank line
            result.records.push_back(std::move(record));
            if (stop == Stop::Record)
                break;
        }
        return result;
    }

  private:
    bool read_record(CsvRecord& record) {
        for (;;) {
            std::string field;
            if (!read_field(field))
                return false;
            record.push_back(std::move(field));
            if (m_position >= m_text.size())
                return true;
            const char separator = m_text[m_position++];
            // A comma at the very end of the text still leads to one more, empty field: "a," gives
            // "a" and "".
            if (separator == ',')
                continue;
            if (separator == '\r' && m_position < m_text.size() && m_text[m_position] == '\n')
                ++m_position;
            return true; // a line end
        }
    }

    // Leaves the position on the separator or line end after the field.
    bool read_field(std::string& field) {
        if (m_position < m_text.size() && m_text[m_position] == '"')
            return read_quoted_field(field);
        // Without a further separator the search gives npos, the largest value, and min turns it
        // into the end of the text.
        const std::size_t end = std::min(m_text.find_first_of(",\r\n", m_position), m_text.size());
        field.assign(m_text.substr(m_position, end - m_position));
        m_position = end;
        return true;
    }

    bool read_quoted_field(std::string& field) {
        const std::size_t opening = m_position++;
        for (;;) {
            const std::size_t quote = m_text.find('"', m_position);
            if (quote == std::string_view::npos) {
                m_error = "a quote opened at " + place(opening) + " is never closed";
                return false;
            }
            field.append(m_text.substr(m_position, quote - m_position));
            m_position = quote + 1;
            // Two quotes in a row stand for one: for "a""b" the loop adds a, then a quote, then b,
            // and stops at the last quote.
            if (m_position < m_text.size() && m_text[m_position] == '"') {
                field.push_back('"');
                ++m_position;
                continue;
            }
            break;
        }
        if (m_position < m_text.size() && m_text.find_first_of(",\r\n", m_position) != m_position) {
            m_error = "text after the closing quote at " + place(m_position - 1);
            return false;
        }
        return true;
    }

    // "line 3" for messages: the line the byte is on, counted from 1.
    std::string place(std::size_t position) const {
        std::size_t line = 1;
        for (std::size_t i = 0; i < position && i < m_text.size(); ++i)
            line += m_text[i] == '\n' ? 1 : 0;
        return "line " + std::to_string(line);
    }

    std::string_view m_text;
    std::size_t m_position = 0;
    std::string m_error;
};

} // namespace

CsvResult split_csv(std::string_view text) {
    return CsvSplitter(text).split(Stop::All);
}

std::optional<CsvRecord> first_csv_record(std::string_view text) {
    CsvResult result = CsvSplitter(text).split(Stop::Record);
    // An error here can only lie in the first record that is not blank, as the splitter stops
    // after it. Its message is dropped.
    if (result.error || result.records.empty())
        return std::nullopt;
    return std::move(result.records.front());
}

} // namespace sm::importers
