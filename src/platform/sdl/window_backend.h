// The program's PC in a desktop window through SDL: the display's picture in a
// resizable window, the keyboard, and the mouse behind the pointer driver.
#pragma once

#include "platform/host.h"
#include "platform/pointer_driver.h"
#include "platform/sdl/window_state.h"
#include "platform/virtual_display.h"
#include "platform/window/button_latch.h"
#include "platform/window/sharp_scaler.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace sm::platform::sdl {

class WindowBackend;

// How the window opens and where it keeps what it writes.
struct WindowSettings {
    WindowShape shape = WindowShape::Windowed;
    window::PictureFit fit = window::PictureFit::Sharp;
    // The kept size and fullscreen state; empty keeps none.
    std::filesystem::path state_file;
    // Where screenshots go, asked for at each shot.
    std::function<std::filesystem::path()> screenshot_folder;
};

// A mouse driver fed by the window: each read first takes the window's events.
class WindowMouse final : public MouseDriver {
  public:
    explicit WindowMouse(WindowBackend& backend);

    window::ButtonLatch& buttons() { return m_buttons; }

  private:
    void before_read() override;

    WindowBackend& m_backend;
    window::ButtonLatch m_buttons;
};

class WindowBackend final : public Host {
  public:
    struct Opened;
    // Opens the window for the display, or says why no window can be opened.
    static Opened open(const VirtualDisplay& display, WindowSettings settings = {});
    ~WindowBackend() override;

    std::optional<std::uint8_t> poll_key_code() override;
    std::int64_t milliseconds() override;

    MouseDriver& mouse() { return m_mouse; }

    // Takes every event that has arrived, without waiting.
    void pump_events();

  private:
    WindowBackend(const VirtualDisplay& display, SDL_Window* window, WindowSettings settings);

    void handle(const SDL_Event& event);
    // Alt+Enter, Print Screen and Ctrl+F5 belong to the window, not to the program.
    bool handle_window_key(const SDL_KeyboardEvent& key);
    void toggle_fullscreen();
    void take_screenshot();
    void keep_state();
    void update_picture_rgb();
    void wait_for_event(int timeout_ms);
    void present_if_due();
    void present();
    void refresh_surface();
    void show_cursor(bool shown);

    const VirtualDisplay& m_display;
    SDL_Window* m_window;
    WindowSettings m_settings;
    WindowState m_state;
    // Set by a key the window took: the text SDL sends for the same press is dropped too.
    bool m_drop_next_text = false;
    WindowMouse m_mouse{*this};
    window::SharpScaler m_scaler;
    std::deque<std::uint8_t> m_keys;
    std::vector<std::uint32_t> m_picture_rgb;
    std::vector<std::uint32_t> m_frame;
    std::uint64_t m_shown_generation = 0;
    bool m_redraw_needed = true;
    bool m_quit_requested = false;
    bool m_clock_read = false;
    bool m_cursor_shown = true;
    std::int64_t m_last_present_ms = -1000;
    int m_frame_ms = 16;
};

struct WindowBackend::Opened {
    std::unique_ptr<WindowBackend> backend;
    std::string error; // set when there is no backend
};

} // namespace sm::platform::sdl
