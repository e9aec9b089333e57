// The machine under the program: its keyboard queue and its clock. A backend
// (the window, the simulator, the page) implements it; the program knows
// nothing else of it.
#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <optional>

namespace sm::platform {

class Host : public Clock {
  public:
    // Takes the oldest waiting key code, or returns nothing at once when none is
    // waiting. An extended key is queued as two codes, 0 then its PC scan code,
    // both present together. Before it returns, the backend shows the display's
    // picture if it changed, and when nothing is waiting it may let the processor
    // rest until the next input arrives. A request to close the program arrives
    // here as a thrown ProgramEnd.
    virtual std::optional<std::uint8_t> poll_key_code() = 0;
};

} // namespace sm::platform
