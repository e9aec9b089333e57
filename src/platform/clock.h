// The host's clock, for anything the program times.
#pragma once

#include <cstdint>

namespace sm::platform {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start; never decreases.
    virtual std::int64_t milliseconds() = 0;
};

} // namespace sm::platform
