/*
 * Turns script text into commands, one line at a time, and stops at the first line with a fault.
 * parse_script splits off the command word, wraps the rest of the line in a Fields and lets
 * parse_command choose the reader. Readers do not stop at a fault: Fields keeps the first one and
 * they carry on with fallback values, so a command may be used only after error() has proved
 * empty. quoted_text goes the other way and writes codes as a quoted text with the same escapes.
 */
#include "platform/sim/script_parser.h"

#include "platform/ascii.h"
#include "platform/sim/code_page_437.h"
#include "platform/sim/decimal_number.h"
#include "platform/sim/errno_names.h"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace sm::platform::sim {

namespace {

constexpr std::uint8_t enter_code = 13;

struct KeyName {
    std::string_view name;
    std::uint8_t code;
    // When set, key_codes queues a 0 before the code: F1 becomes 0, 59, while ENTER is just 13.
    bool extended;
};

// Each name has at least two characters, so a token of one character cannot match here and is
// taken as that character.
constexpr std::array<KeyName, 27> key_names = {{
    {"ENTER", 13, false}, {"ESC", 27, false}, {"BACKSPACE", 8, false}, {"TAB", 9, false},
    {"SPACE", 32, false}, {"F1", 59, true},   {"F2", 60, true},        {"F3", 61, true},
    {"F4", 62, true},     {"F5", 63, true},   {"F6", 64, true},        {"F7", 65, true},
    {"F8", 66, true},     {"F9", 67, true},   {"F10", 68, true},       {"F11", 133, true},
    {"F12", 134, true},   {"UP", 72, true},   {"DOWN", 80, true},      {"LEFT", 75, true},
    {"RIGHT", 77, true},  {"HOME", 71, true}, {"END", 79, true},       {"PGUP", 73, true},
    {"PGDN", 81, true},   {"INS", 82, true},  {"DEL", 83, true},
}};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return platform::upper_case(a) == platform::upper_case(b);
}

// ASCII stands for itself, control codes included; anything else for its code page 437 code.
std::optional<std::uint8_t> code_of_character(char32_t character) {
    // Decided before the table is asked, because the table shows control codes as pictures; a tab
    // in the text has to stay code 9.
    if (character < 128)
        return static_cast<std::uint8_t>(character);
    return code_of_unicode(character);
}

// Takes one UTF-8 character from the front of the text: its code, or nothing when
// it is malformed or has no code.
std::optional<std::uint8_t> take_code(std::string_view& text) {
    const auto character = take_utf8(text);
    return character ? code_of_character(*character) : std::nullopt;
}

// Gives one byte for each character, however many bytes it has in UTF-8, so the size of the result
// is the number of screen cells. One character without a code spoils the whole text.
std::optional<std::string> codes_of_utf8(std::string_view text) {
    std::string codes;
    while (!text.empty()) {
        const auto code = take_code(text);
        if (!code)
            return std::nullopt;
        codes += static_cast<char>(*code);
    }
    return codes;
}

// The fields of one line, read from left to right; the first fault is kept.
class Fields {
  public:
    explicit Fields(std::string_view text) : m_rest(text) {}

    // At the end of the line this gives an empty word and records no fault, so a caller that needs
    // the field must check. The result points into the script's text and stays good while later
    // fields are read.
    std::string_view word() {
        skip_blanks();
        std::size_t length = 0;
        while (length < m_rest.size() && !is_blank(m_rest[length]))
            ++length;
        const std::string_view result = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return result;
    }

    bool at_end() {
        skip_blanks();
        return m_rest.empty();
    }

    std::int64_t number(std::string_view what, std::int64_t low, std::int64_t high) {
        // A missing field arrives as an empty word and is refused like a malformed one; the
        // message then leaves out the "not ..." part. The fallback is the low bound, so callers
        // can narrow the result to a smaller type either way.
        const std::string_view text = word();
        const auto value = decimal_number<std::int64_t>(text);
        if (!value || *value < low || *value > high) {
            fail(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                 std::to_string(high) + (text.empty() ? "" : ", not " + std::string(text)));
            return low;
        }
        return *value;
    }

    // Leaves the quote in place, as quoted() expects to find it; expect-file uses this to tell a
    // text from the word none.
    bool next_is_quote() {
        skip_blanks();
        return !m_rest.empty() && m_rest.front() == '"';
    }

    // A double-quoted TEXT with its escapes, as character codes.
    std::string quoted() {
        if (!next_is_quote()) {
            fail("a double-quoted text is missing");
            return {};
        }
        m_rest.remove_prefix(1);
        std::string codes;
        while (true) {
            if (m_rest.empty()) {
                fail("the text has no closing double quote");
                return codes;
            }
            const char c = m_rest.front();
            if (c == '"') {
                m_rest.remove_prefix(1);
                return codes;
            }
            if (c == '\\') {
                // escape has removed the whole escape by the time it succeeds, and has recorded
                // the fault itself when it returns false.
                if (!escape(codes))
                    return codes;
                continue;
            }
            // Removes all the bytes of one character, so the tests for a quote and a backslash
            // above see only first bytes.
            const auto code = take_code(m_rest);
            if (!code) {
                fail("the text holds a character that code page 437 does not have");
                return codes;
            }
            codes += static_cast<char>(*code);
        }
    }

    // Called after a command's last field, so that surplus words are a fault and are not silently
    // ignored.
    void finish() {
        if (!at_end())
            fail("unexpected " + std::string(m_rest));
    }

    void fail(std::string message) {
        // Later faults are often only results of the first. `key foo` fails as an unknown key and
        // then, with nothing queued, as a key command without keys; the first message is the
        // useful one.
        if (!m_error)
            m_error = std::move(message);
    }
    const std::optional<std::string>& error() const { return m_error; }

  private:
    void skip_blanks() {
        while (!m_rest.empty() && is_blank(m_rest.front()))
            m_rest.remove_prefix(1);
    }

    // Expects the backslash still at the front, and adds exactly one code when it succeeds.
    bool escape(std::string& codes) {
        if (m_rest.size() < 2) {
            fail("the text ends in a lone backslash");
            return false;
        }
        const char kind = m_rest[1];
        m_rest.remove_prefix(2);
        switch (kind) {
        case '"':
        case '\\':
            codes += kind;
            return true;
        case 'r':
            codes += '\r';
            return true;
        case 'n':
            codes += '\n';
            return true;
        case 't':
            codes += '\t';
            return true;
        case 'x': {
            unsigned value = 0;
            const char* first = m_rest.data();
            // Limits the number to two digits, so `\x412` is code 65 followed by the character 2,
            // and keeps the read inside the line.
            const char* last = first + std::min<std::size_t>(2, m_rest.size());
            const auto [end, error] = std::from_chars(first, last, value, 16);
            // from_chars is content with a single digit, so the end is checked too: in `\x4"` it
            // stops after the 4 and the escape is refused.
            if (error != std::errc{} || end != first + 2) {
                fail("\\x needs two hexadecimal digits");
                return false;
            }
            m_rest.remove_prefix(2);
            codes += static_cast<char>(value);
            return true;
        }
        default:
            fail(std::string("unknown escape \\") + kind);
            return false;
        }
    }

    std::string_view m_rest;
    std::optional<std::string> m_error;
};

// Tries three readings in turn: # with a decimal code, a key name in either case, then a single
// character. So `#5` is code 5 but `5` is the digit's code 53, and a lone `#` is the character
// itself. A # with a bad number, such as `#300`, is refused and not tried as anything else.
std::optional<std::vector<std::uint8_t>> key_codes(std::string_view token) {
    if (token.size() > 1 && token.front() == '#') {
        const auto value = decimal_number<std::int64_t>(token.substr(1));
        if (!value || *value < 0 || *value > 255)
            return std::nullopt;
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(*value)};
    }
    for (const KeyName& key : key_names) {
        if (same_ignoring_case(token, key.name)) {
            if (key.extended)
                return std::vector<std::uint8_t>{0, key.code};
            return std::vector<std::uint8_t>{key.code};
        }
    }
    std::string_view rest = token;
    const auto code = take_code(rest);
    // Anything left over means more than one character, so `ab` is no key.
    if (!code || !rest.empty())
        return std::nullopt;
    return std::vector<std::uint8_t>{*code};
}

Command parse_keys(Fields& fields) {
    QueueKeys keys;
    // Blanks only separate the keys here, so a blank has to be written as SPACE.
    while (!fields.at_end()) {
        const std::string_view token = fields.word();
        const auto codes = key_codes(token);
        if (!codes) {
            fields.fail("unknown key " + std::string(token));
            break;
        }
        keys.codes.insert(keys.codes.end(), codes->begin(), codes->end());
    }
    if (keys.codes.empty())
        fields.fail("key needs at least one key");
    return keys;
}

// `type` and `line` take the rest of the line as it stands, blanks included.
Command parse_typed(Fields& fields, std::string_view text, bool then_enter) {
    QueueKeys keys;
    // The text comes from the raw line and the fields stay unread, so finish must not be called
    // here: it would report the text itself as unexpected.
    const auto codes = codes_of_utf8(text);
    if (!codes)
        fields.fail("the text holds a character that code page 437 does not have");
    else
        keys.codes.assign(codes->begin(), codes->end());
    // Also follows an empty text, so `line` alone is a bare Enter; `type` alone queues nothing and
    // is no fault.
    if (then_enter)
        keys.codes.push_back(enter_code);
    return keys;
}

Command parse_mouse(Fields& fields) {
    MovePointer pointer;
    pointer.x_px = static_cast<int>(fields.number("X", 0, 639));
    pointer.y_px = static_cast<int>(fields.number("Y", 0, 199));
    // The button word may be left out and is then 0. The end has to be tested first, because
    // number() treats a missing field as a fault.
    if (!fields.at_end())
        pointer.buttons = static_cast<std::int16_t>(fields.number("the button word", 0, 7));
    fields.finish();
    return pointer;
}

// Case counts in these words, unlike in key names.
std::optional<DisplayMode> mode_of_name(std::string_view name) {
    if (name == "text")
        return DisplayMode::Text;
    if (name == "color")
        return DisplayMode::Colour16;
    if (name == "mono")
        return DisplayMode::TwoColour;
    return std::nullopt;
}

std::optional<FileOperation> operation_of_name(std::string_view name) {
    if (name == "open")
        return FileOperation::Open;
    if (name == "read")
        return FileOperation::Read;
    if (name == "write")
        return FileOperation::Write;
    if (name == "close")
        return FileOperation::Close;
    return std::nullopt;
}

Command parse_expect_text(Fields& fields) {
    ExpectText expect;
    expect.row = static_cast<int>(fields.number("the row", 1, 25));
    expect.column = static_cast<int>(fields.number("the column", 1, 80));
    expect.codes = fields.quoted();
    fields.finish();
    // Three codes from column 78 end at 78 + 3 - 1 = 80 and fit; a fourth would end at 81. Codes
    // are counted, not UTF-8 bytes.
    if (expect.column + static_cast<int>(expect.codes.size()) - 1 > 80)
        fields.fail("the text runs past column 80");
    return expect;
}

Command parse_expect_file(Fields& fields) {
    ExpectFile expect;
    expect.name = fields.word();
    if (expect.name.empty())
        fields.fail("expect-file needs a file name");
    // An empty text `""` sets bytes to an empty string, which differs from none: that leaves bytes
    // unset, and the file must then not exist.
    if (fields.next_is_quote()) {
        expect.bytes = fields.quoted();
    } else if (fields.word() != "none") {
        fields.fail("expect-file needs a double-quoted text or none");
    }
    fields.finish();
    return expect;
}

// Reads a line such as `fail write A.DAT ENOSPC 2`: operation, file, error, and a count that is 1
// when left out. Words are split at blanks, so the file name cannot contain any.
Command parse_fail(Fields& fields) {
    InjectFault fault;
    const std::string_view operation = fields.word();
    if (const auto known = operation_of_name(operation))
        fault.operation = *known;
    else
        fields.fail("the operation must be open, read, write or close, not " +
                    std::string(operation));
    fault.name = fields.word();
    if (fault.name.empty())
        fields.fail("fail needs a file name");
    const std::string_view error_name = fields.word();
    if (const auto number = errno_of_name(error_name))
        fault.error_number = *number;
    else
        fields.fail("unknown errno name " + std::string(error_name));
    if (!fields.at_end())
        fault.times = static_cast<int>(fields.number("TIMES", 1, 1000000));
    fields.finish();
    return fault;
}

// Gets the rest of the line twice: as Fields, which skip blanks, and as it stands, for the
// commands whose blanks count.
Command parse_command(std::string_view command, std::string_view after_command, Fields& fields) {
    if (command == "key")
        return parse_keys(fields);
    // With two blanks after the word, as in `type  hi`, the second belongs to the text and the
    // codes are 32, 104, 105.
    if (command == "type" || command == "line") {
        // One blank separates the command from its text; the rest is the text.
        const std::string_view text = after_command.empty() ? "" : after_command.substr(1);
        return parse_typed(fields, text, command == "line");
    }
    if (command == "mouse")
        return parse_mouse(fields);
    if (command == "idle") {
        const Idle idle{fields.number("N", 0, std::numeric_limits<std::int64_t>::max())};
        fields.finish();
        return idle;
    }
    if (command == "wait") {
        fields.finish();
        return Wait{};
    }
    if (command == "snap") {
        Snap snap{std::string(fields.word())};
        if (snap.name.empty())
            fields.fail("snap needs a name");
        fields.finish();
        return snap;
    }
    if (command == "expect")
        return parse_expect_text(fields);
    if (command == "expect-pixel") {
        ExpectPixel expect;
        expect.x_px = static_cast<int>(fields.number("X", 0, 639));
        expect.y_px = static_cast<int>(fields.number("Y", 0, 199));
        expect.colour = static_cast<int>(fields.number("the colour", 0, 15));
        fields.finish();
        return expect;
    }
    if (command == "expect-mode") {
        const std::string_view name = fields.word();
        const auto mode = mode_of_name(name);
        if (!mode)
            fields.fail("the mode must be text, color or mono, not " + std::string(name));
        fields.finish();
        // The fallback only fills the command; the fault recorded above keeps it out of the
        // script.
        return ExpectMode{mode.value_or(DisplayMode::Text)};
    }
    if (command == "expect-file")
        return parse_expect_file(fields);
    if (command == "expect-end") {
        const ExpectEnd expect{static_cast<int>(fields.number("the status", 0, 255))};
        fields.finish();
        return expect;
    }
    if (command == "fail")
        return parse_fail(fields);
    fields.fail("unknown command " + std::string(command));
    // Some command has to be returned; parse_script sees the fault and drops it.
    return Wait{};
}

} // namespace

std::variant<Script, ScriptError> parse_script(std::string_view text) {
    Script script;
    int number = 0;
    while (!text.empty()) {
        // Blank lines and comments count too, so the number in a message is the line's place in
        // the file.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Adding 1 to npos would wrap round to 0, remove nothing
        // and repeat that line forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Otherwise a script with DOS line endings would add a code 13 to each `type` text.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        std::string_view content = line;
        while (!content.empty() && is_blank(content.front()))
            content.remove_prefix(1);
        // A # starts a comment only as the first character after the blanks; later in the line it
        // is data, as in `key #65`.
        if (content.empty() || content.front() == '#')
            continue;

        std::size_t command_length = 0;
        while (command_length < content.size() && !is_blank(content[command_length]))
            ++command_length;
        const std::string_view command = content.substr(0, command_length);
        const std::string_view after_command = content.substr(command_length);
        Fields fields(after_command);
        Command parsed = parse_command(command, after_command, fields);
        // Checked before the command is stored, so a returned Script has no command with fallback
        // values. The lines parsed so far are dropped.
        if (fields.error())
            return ScriptError{number, *fields.error()};
        // Copies the line, leading blanks included, so the script does not depend on the caller's
        // text.
        script.lines.push_back({number, std::string(line), std::move(parsed)});
    }
    return script;
}

std::string quoted_text(std::string_view codes) {
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    std::string text = "\"";
    for (const char c : codes) {
        // char may be signed, and codes above 127 would then be negative and fail the comparisons
        // below.
        const auto code = static_cast<std::uint8_t>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (code < 32 || code == 127) {
            // Control codes are escaped because unicode_of_code would show them as pictures. There
            // are two digits even for small codes, as escape() demands: 27 gives 1 and 11, written
            // `\x1B`, and 7 gives `\x07`.
            text += "\\x";
            text += hex_digits[code >> 4];
            text += hex_digits[code & 15];
        } else if (code > 127) {
            append_utf8(text, unicode_of_code(code));
        } else {
            text += c;
        }
    }
    return text + "\"";
}

} // namespace sm::platform::sim
