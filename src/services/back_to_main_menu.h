// The way a step leaves the screen it runs in for the main menu at once.
#pragma once

namespace sm::services {

// Thrown by such a step; the main menu catches it around every screen.
struct BackToMainMenu {};

} // namespace sm::services
