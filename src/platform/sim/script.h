// A simulator script, parsed: one command for each line that is not blank or a comment.
#pragma once

#include "platform/display_mode.h"
#include "platform/sim/file_faults.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sm::platform::sim {

// `key`, `type` and `line`: codes to queue, an extended key as 0 and its scan code.
struct QueueKeys {
    std::vector<std::uint8_t> codes;
};

struct MovePointer {
    int x_px = 0;
    int y_px = 0;
    std::int16_t buttons = 0;
};

struct Idle {
    std::int64_t polls = 0;
};

struct Wait {};

struct Snap {
    std::string name;
};

struct ExpectText {
    int row = 1;
    int column = 1;
    std::string codes;
};

struct ExpectPixel {
    int x_px = 0;
    int y_px = 0;
    int colour = 0;
};

struct ExpectMode {
    DisplayMode mode = DisplayMode::Text;
};

struct ExpectFile {
    std::string name;
    // Nothing: the file must not exist.
    std::optional<std::string> bytes;
};

struct ExpectEnd {
    int status = 0;
};

struct InjectFault {
    FileOperation operation = FileOperation::Open;
    std::string name;
    int error_number = 0;
    int times = 1;
};

using Command = std::variant<QueueKeys, MovePointer, Idle, Wait, Snap, ExpectText, ExpectPixel,
                             ExpectMode, ExpectFile, ExpectEnd, InjectFault>;

struct ScriptLine {
    int number = 0;
    std::string source;
    Command command;
};

struct Script {
    std::vector<ScriptLine> lines;
};

} // namespace sm::platform::sim
