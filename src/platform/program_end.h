#pragma once

namespace sm::platform {

// Thrown to end the program with an exit status: by the end-of-program routine,
// and by a backend whose window was closed. It unwinds every screen, so open
// files are closed on the way out.
struct ProgramEnd {
    int status = 0;
};

} // namespace sm::platform
