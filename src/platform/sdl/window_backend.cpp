#include "platform/sdl/window_backend.h"

#include "platform/program_end.h"
#include "platform/sdl/key_mapping.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace sm::platform::sdl {

namespace {

// How long a poll that finds nothing may wait for the window's next event. The
// program is driven by input alone, so it may wait long; only while it reads the
// clock (something is timed) is the wait kept short.
constexpr int idle_wait_ms = 500;
constexpr int timed_wait_ms = 5;

static_assert(SDL_SCANCODE_RETURN == static_cast<int>(UsbKey::Return));
static_assert(SDL_SCANCODE_F1 == static_cast<int>(UsbKey::F1));
static_assert(SDL_SCANCODE_UP == static_cast<int>(UsbKey::Up));
static_assert(SDL_SCANCODE_KP_ENTER == static_cast<int>(UsbKey::KeypadEnter));
static_assert(SDL_SCANCODE_KP_PERIOD == static_cast<int>(UsbKey::KeypadPeriod));

bool environment_has(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// SDL falls back to an invisible offscreen window when no display answers, so
// unless a driver is asked for by name, only the drivers of a display that is
// named in the environment are tried.
std::string choose_video_driver() {
    if (environment_has("SDL_VIDEODRIVER"))
        return {};
    std::string drivers;
    if (environment_has("DISPLAY"))
        drivers = "x11";
    if (environment_has("WAYLAND_DISPLAY"))
        drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty())
        return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return {};
}

std::string display_name() {
    if (environment_has("DISPLAY"))
        return std::string("DISPLAY=") + std::getenv("DISPLAY");
    if (environment_has("WAYLAND_DISPLAY"))
        return std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
    return "the display";
}

std::int16_t button_bit(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 4;
    default:
        return 0;
    }
}

} // namespace

WindowMouse::WindowMouse(WindowBackend& backend)
    : MouseDriver(DriverState::Installed, -1, 3), m_backend(backend) {}

void WindowMouse::before_read() {
    m_backend.pump_events();
    set_buttons(m_buttons.take_for_read());
}

WindowBackend::Opened WindowBackend::open(const VirtualDisplay& display) {
    if (std::string error = choose_video_driver(); !error.empty())
        return {nullptr, error};
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return {nullptr, "cannot open a window on " + display_name() + ": " + SDL_GetError()};
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
        std::strcmp(driver, "dummy") == 0) {
        if (!environment_has("SDL_VIDEODRIVER")) {
            SDL_Quit();
            return {nullptr, "cannot open a window: no display answered"};
        }
    }
    // On X11 the window's pixels go straight to the server; a GL renderer would
    // load a software rasteriser that costs far more than a 640x200 picture needs.
    if (driver != nullptr && std::strcmp(driver, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Size size = initial_window_size({usable.w, usable.h});
    SDL_Window* window =
        SDL_CreateWindow("STRIDEMETRICA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        std::string error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return {nullptr, error};
    }
    SDL_SetWindowMinimumSize(window, 160, 120);
    return {std::unique_ptr<WindowBackend>(new WindowBackend(display, window)), {}};
}

WindowBackend::WindowBackend(const VirtualDisplay& display, SDL_Window* window)
    : m_display(display), m_window(window),
      m_picture_rgb(static_cast<std::size_t>(VirtualDisplay::width_px) *
                    VirtualDisplay::height_px) {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        m_frame_ms = 1000 / mode.refresh_rate;
    refresh_surface();
    SDL_StartTextInput();
}

// The window is left to the end of the process, when the window system frees all
// of it with the connection. Destroying it here raced SDL's own wake-up message to
// the window (sent on a second connection), and the X error that followed now and
// then ended the program with status 1 instead of 0.
WindowBackend::~WindowBackend() = default;

std::int64_t WindowBackend::milliseconds() {
    m_clock_read = true;
    return static_cast<std::int64_t>(SDL_GetTicks64());
}

std::optional<std::uint8_t> WindowBackend::poll_key_code() {
    pump_events();
    present_if_due();
    if (m_keys.empty() && !m_quit_requested) {
        int timeout_ms = m_clock_read ? timed_wait_ms : idle_wait_ms;
        if (m_redraw_needed || m_display.generation() != m_shown_generation) {
            const auto until_due =
                m_last_present_ms + m_frame_ms - static_cast<std::int64_t>(SDL_GetTicks64());
            timeout_ms = static_cast<int>(std::clamp<std::int64_t>(until_due, 1, timeout_ms));
        }
        m_clock_read = false;
        wait_for_event(timeout_ms);
        present_if_due();
    }
    if (m_quit_requested)
        throw ProgramEnd{0};
    if (m_keys.empty())
        return std::nullopt;
    const std::uint8_t code = m_keys.front();
    m_keys.pop_front();
    return code;
}

void WindowBackend::pump_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

void WindowBackend::wait_for_event(int timeout_ms) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout_ms)) {
        handle(event);
        pump_events();
    }
}

void WindowBackend::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        m_quit_requested = true;
        break;
    case SDL_KEYDOWN: {
        const SDL_Keysym& key = event.key.keysym;
        const SDL_Keycode layout_key = SDL_GetKeyFromScancode(key.scancode);
        const KeyPress press{
            static_cast<int>(key.scancode),
            layout_key > 0 && layout_key < 0x110000 ? static_cast<char32_t>(layout_key) : 0,
            (key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_NUM) != 0};
        for (const std::uint8_t code : codes_for_key_press(press))
            m_keys.push_back(code);
        break;
    }
    case SDL_TEXTINPUT:
        for (const std::uint8_t code : codes_for_text(event.text.text))
            m_keys.push_back(code);
        break;
    case SDL_MOUSEMOTION: {
        int window_width = 0;
        int window_height = 0;
        SDL_GetWindowSize(m_window, &window_width, &window_height);
        const PicturePosition position = window_to_picture(
            event.motion.x, event.motion.y, {window_width, window_height}, m_scaler.output());
        m_mouse.move_to(position.x_px, position.y_px);
        show_cursor(!position.over_picture);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        m_mouse.buttons().press(button_bit(event.button.button));
        break;
    case SDL_MOUSEBUTTONUP:
        m_mouse.buttons().release(button_bit(event.button.button));
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            refresh_surface();
            m_redraw_needed = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            m_redraw_needed = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            show_cursor(true);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void WindowBackend::show_cursor(bool shown) {
    if (shown == m_cursor_shown)
        return;
    m_cursor_shown = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void WindowBackend::present_if_due() {
    if (!m_redraw_needed && m_display.generation() == m_shown_generation)
        return;
    const auto now_ms = static_cast<std::int64_t>(SDL_GetTicks64());
    if (now_ms - m_last_present_ms < m_frame_ms)
        return;
    m_last_present_ms = now_ms;
    present();
}

void WindowBackend::refresh_surface() {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    m_scaler.set_output(surface != nullptr ? Size{surface->w, surface->h} : Size{});
}

void WindowBackend::present() {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (surface == nullptr)
        return;
    if (Size{surface->w, surface->h} != m_scaler.output())
        m_scaler.set_output({surface->w, surface->h});
    m_shown_generation = m_display.generation();
    m_redraw_needed = false;

    const std::array<std::uint32_t, 16> shown = m_display.shown_palette();
    for (int y = 0; y < VirtualDisplay::height_px; ++y)
        for (int x = 0; x < VirtualDisplay::width_px; ++x)
            m_picture_rgb[static_cast<std::size_t>(y) * VirtualDisplay::width_px + x] =
                shown[m_display.pixel(x, y) & 15];

    const Size output = m_scaler.output();
    const bool direct = (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                         surface->format->format == SDL_PIXELFORMAT_ARGB8888) &&
                        surface->pitch % 4 == 0;
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    if (direct) {
        m_scaler.draw(m_picture_rgb, static_cast<std::uint32_t*>(surface->pixels),
                      surface->pitch / 4);
    } else {
        m_frame.resize(static_cast<std::size_t>(output.width) * output.height);
        m_scaler.draw(m_picture_rgb, m_frame.data(), output.width);
        SDL_ConvertPixels(output.width, output.height, SDL_PIXELFORMAT_RGB888, m_frame.data(),
                          output.width * 4, surface->format->format, surface->pixels,
                          surface->pitch);
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(m_window);
}

} // namespace sm::platform::sdl
