// The key poll and the key read over the host's key queue.
#pragma once

#include "platform/host.h"

#include <string>

namespace sm::services {

class Keyboard {
  public:
    explicit Keyboard(platform::Host& host) : m_host(host) {}

    // The oldest waiting key without waiting: empty when none is waiting, one
    // character for an ordinary key, code 0 and the scan code for an extended key.
    std::string poll();
    // Waits for the next key code and returns it as a one-character text; an
    // extended key arrives as two reads, code 0 first.
    std::string read_one();

  private:
    platform::Host& m_host;
};

} // namespace sm::services
