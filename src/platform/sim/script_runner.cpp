/*
 * Keeps a script in step with the program that it drives. Both input hooks lead to before_input,
 * which begins lines one after another until one has to hold, lets the program go on, and asks at
 * the next input whether that line is released. m_next and m_holding keep the position between
 * calls, and the held counters measure how long the current line has waited. Checks wait for a key
 * poll that finds the queue drained. Once the program has returned, after_end settles the rest of
 * the script; an earlier stop leaves as a SimulationStop.
 */
#include "platform/sim/script_runner.h"

#include "platform/ascii.h"
#include "platform/sim/script_parser.h"
#include "platform/sim/snap.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

namespace sm::platform::sim {

namespace {

// A program without a pointer never reads it; this many empty key polls let a
// `mouse` line go all the same.
constexpr std::int64_t mouse_release_empty_polls = 10;

// Joins several lambdas into one visitor for std::visit. A lambda that names a command type is
// preferred to the `const auto&` one, so the generic lambda takes just the commands without one of
// their own.
template <typename... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
// Spelled out for the compilers that do not yet deduce it for an aggregate (clang before 17).
template <typename... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

// What a failed check wanted and what it met; an empty optional of this means that the check held.
struct Failure {
    std::string expected;
    std::string found;
};

std::string_view mode_name(DisplayMode mode) {
    switch (mode) {
    case DisplayMode::Text:
        return "text";
    case DisplayMode::Colour16:
        return "color";
    case DisplayMode::TwoColour:
        return "mono";
    }
    return "?";
}

// The file below the directory: the exact name, else the one name in its folder
// that differs only in case, as a DOS file system would find it.
std::optional<std::filesystem::path> find_file(const std::filesystem::path& directory,
                                               const std::string& name) {
    // The name may contain folders: only its last component is compared without case, the folders
    // before it are used as spelled.
    const std::filesystem::path path = directory / name;
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return path;
    const std::string wanted = platform::upper_case(path.filename().string());
    // A folder that cannot be opened gives an iterator already at its end, so the answer is then
    // nullopt.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error))
        if (platform::upper_case(entry.path().filename().string()) == wanted)
            return entry.path();
    return std::nullopt;
}

// Binary mode keeps line ends as they are on disk. An empty file gives an empty string, which
// differs from the nullopt of a file that cannot be opened.
std::optional<std::string> file_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

// The script, the error stream and everything in the machine are held by reference, so they must
// outlive the runner.
ScriptRunner::ScriptRunner(const Script& script, ScriptMachine machine, ScriptSettings settings,
                           std::ostream& errors)
    : m_script(script), m_machine(machine), m_settings(std::move(settings)), m_errors(errors) {}

void ScriptRunner::before_key_poll() {
    before_input(Input::KeyPoll);
}

void ScriptRunner::before_pointer_read() {
    before_input(Input::PointerRead);
}

bool ScriptRunner::poll_finds_queue_empty(Input input) const {
    return input == Input::KeyPoll && m_machine.keys.empty();
}

void ScriptRunner::before_input(Input input) {
    // The count is raised before the test: with a limit of 5 the sixth poll stops the program,
    // before the script acts on it.
    if (input == Input::KeyPoll && ++m_polls > m_settings.max_polls) {
        m_errors << m_settings.script_name << ": stopped after " << m_settings.max_polls
                 << " key polls (--max-polls)";
        if (m_next < m_script.lines.size())
            m_errors << " at line " << m_script.lines[m_next].number;
        m_errors << "\n";
        throw SimulationStop{max_polls_status};
    }

    // One input can pass several lines: key and fault lines do not hold, and a check that succeeds
    // is released in the same round.
    while (m_next < m_script.lines.size()) {
        const ScriptLine& line = m_script.lines[m_next];
        // A line is begun once; later inputs find it holding and go straight to the release test.
        // Its counters start at zero, so waiting done for an earlier line does not count.
        if (!m_holding) {
            m_holding = begin(line);
            m_held_polls = m_held_empty_polls = m_held_reads = 0;
        }
        if (m_holding && !released(line, input))
            break;
        m_holding = false;
        ++m_next;
    }

    // With no line left, the program may still read queued keys and the pointer; only a key poll
    // that finds nothing ends the run.
    if (m_next == m_script.lines.size()) {
        if (poll_finds_queue_empty(input)) {
            m_errors << m_settings.script_name
                     << ": the script ran out while the program waits for input\n";
            throw SimulationStop{ran_out_status};
        }
        return;
    }
    // Counted after the release test, so this input belongs to the line that still holds. An idle
    // of 3 lets three polls pass and is released at the fourth.
    count(input);
}

bool ScriptRunner::begin(const ScriptLine& line) {
    return std::visit(
        Overloaded{
            [&](const QueueKeys& keys) {
                // Added behind any codes the program has not read yet.
                m_machine.keys.insert(m_machine.keys.end(), keys.codes.begin(), keys.codes.end());
                return false;
            },
            [&](const MovePointer& pointer) {
                m_machine.mouse.move_to(pointer.x_px, pointer.y_px);
                m_machine.mouse.set_buttons(pointer.buttons);
                return true;
            },
            [&](const InjectFault& fault) {
                m_machine.faults.add(fault.operation, fault.name, fault.error_number, fault.times);
                return false;
            },
            [](const auto&) { return true; },
        },
        line.command);
}

// A pointer line begun at a pointer read lets that read see the new position and goes at the next
// input; without reads, ten empty polls pass and the eleventh releases it. An end line is never
// released here: it holds until the program ends, or stops the run when a poll finds the queue
// empty.
bool ScriptRunner::released(const ScriptLine& line, Input input) {
    return std::visit(Overloaded{
                          [&](const MovePointer&) {
                              return m_held_reads >= 1 ||
                                     m_held_empty_polls >= mouse_release_empty_polls;
                          },
                          [&](const Idle& idle) { return m_held_polls >= idle.polls; },
                          [&](const ExpectEnd& expect) {
                              if (poll_finds_queue_empty(input))
                                  stop_failed(line, "expected: the program ends with status " +
                                                        std::to_string(expect.status) +
                                                        "\n  found:    it waits for input");
                              return false;
                          },
                          [&](const auto&) {
                              // Pointer reads and polls with codes still queued go by unchecked,
                              // so the check sees the state after the program has taken every
                              // queued key.
                              if (!poll_finds_queue_empty(input))
                                  return false;
                              if (!check(line))
                                  throw SimulationStop{failed_check_status};
                              return true;
                          },
                      },
                      line.command);
}

void ScriptRunner::count(Input input) {
    if (input == Input::PointerRead) {
        ++m_held_reads;
        return;
    }
    ++m_held_polls;
    // The queue is looked at before the poll takes its code, so a poll that receives the last key
    // is not counted as empty.
    if (m_machine.keys.empty())
        ++m_held_empty_polls;
}

bool ScriptRunner::check(const ScriptLine& line) {
    const VirtualDisplay& display = m_machine.display;
    const std::optional<Failure> failure = std::visit(
        Overloaded{
            [&](const Snap& snap) -> std::optional<Failure> {
                if (auto problem = write_snap(display, m_settings.snap_directory, snap.name))
                    return Failure{"the snap written", *problem};
                return std::nullopt;
            },
            [&](const ExpectText& expect) -> std::optional<Failure> {
                std::string found;
                // Reads along one row: three codes at column 78 are compared with columns 78, 79
                // and 80. character_at does not test its range, so the text has to end within the
                // row.
                for (std::size_t i = 0; i < expect.codes.size(); ++i)
                    found += static_cast<char>(
                        display.character_at(expect.row, expect.column + static_cast<int>(i)));
                if (found == expect.codes)
                    return std::nullopt;
                return Failure{quoted_text(expect.codes), quoted_text(found)};
            },
            [&](const ExpectPixel& expect) -> std::optional<Failure> {
                const int found = display.pixel(expect.x_px, expect.y_px);
                if (found == expect.colour)
                    return std::nullopt;
                return Failure{"colour " + std::to_string(expect.colour),
                               "colour " + std::to_string(found)};
            },
            [&](const ExpectMode& expect) -> std::optional<Failure> {
                if (display.mode() == expect.mode)
                    return std::nullopt;
                return Failure{"mode " + std::string(mode_name(expect.mode)),
                               "mode " + std::string(mode_name(display.mode()))};
            },
            [&](const ExpectFile& expect) -> std::optional<Failure> {
                const auto path = find_file(m_settings.directory, expect.name);
                const auto bytes = path ? file_bytes(*path) : std::nullopt;
                // Without expected bytes the line demands that no such file exists; one that
                // exists but cannot be read fails it too.
                if (!expect.bytes) {
                    if (!path)
                        return std::nullopt;
                    return Failure{"no file " + expect.name,
                                   path->filename().string() +
                                       (bytes ? " holding " + quoted_text(*bytes) : "")};
                }
                // The expected side has a value here, so a missing or unreadable file, whose bytes
                // are nullopt, never compares equal.
                if (bytes == expect.bytes)
                    return std::nullopt;
                return Failure{quoted_text(*expect.bytes), !path    ? "no file " + expect.name
                                                           : !bytes ? "a file that cannot be read"
                                                                    : quoted_text(*bytes)};
            },
            [](const auto&) -> std::optional<Failure> { return std::nullopt; },
        },
        line.command);
    if (!failure)
        return true;
    report(line, "expected: " + failure->expected + "\n  found:    " + failure->found);
    return false;
}

void ScriptRunner::stop_failed(const ScriptLine& line, const std::string& message) {
    report(line, message);
    throw SimulationStop{failed_check_status};
}

void ScriptRunner::report(const ScriptLine& line, const std::string& message) {
    m_errors << m_settings.script_name << ":" << line.number << ": " << line.source << "\n  "
             << message << "\n";
}

// A satisfied script hands on the program's own status, even when it is not zero: expecting 3 and
// getting 3 returns 3.
int ScriptRunner::after_end(int program_status) {
    const std::string ended = "the program ended with status " + std::to_string(program_status);
    // If lines are left but none holds, the program never asked for input, and m_next still stands
    // at the first line.
    if (m_holding) {
        const ScriptLine& line = m_script.lines[m_next];
        // A pointer line has had its effect, and the program may well have ended on
        // it: the line after it may still check the end. A file check waits for the
        // end as well as for input, and is made below.
        if (std::holds_alternative<MovePointer>(line.command)) {
            ++m_next;
        } else if (!std::holds_alternative<ExpectEnd>(line.command) &&
                   !std::holds_alternative<ExpectFile>(line.command)) {
            // Other held lines, such as an idle or a screen check, needed a further input that
            // will not come.
            report(line, "expected: the program goes on\n  found:    " + ended);
            return failed_check_status;
        }
        m_holding = false;
    }
    if (m_next < m_script.lines.size()) {
        const ScriptLine& line = m_script.lines[m_next];
        // An end line is accepted only at this position; one behind a file check that is still to
        // be made is reported by the loop below. Without an end line any status will do.
        if (const auto* expect = std::get_if<ExpectEnd>(&line.command)) {
            if (expect->status != program_status) {
                report(line, "expected: the program ends with status " +
                                 std::to_string(expect->status) + "\n  found:    " + ended);
                return failed_check_status;
            }
            ++m_next;
        }
    }
    for (; m_next < m_script.lines.size(); ++m_next) {
        const ScriptLine& line = m_script.lines[m_next];
        if (!std::holds_alternative<ExpectFile>(line.command)) {
            report(line, "expected: only expect-file after the end\n  found:    " + ended);
            return failed_check_status;
        }
        if (!check(line))
            return failed_check_status;
    }
    return program_status;
}

} // namespace sm::platform::sim
