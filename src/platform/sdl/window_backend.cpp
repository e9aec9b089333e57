/*
 * Runs the window from the program's own polling, with no loop or thread of its own. Reading a key
 * or the mouse pumps SDL's events into handle, which queues key codes, feeds the mouse and marks
 * the picture for redrawing. Drawing happens only in poll_key_code, at most once a frame, when the
 * display's generation has moved on or the window asks for it. A poll with no key waits for an
 * event, so the program doesn't spin. Closing the window only sets a flag, which the next poll
 * turns into ProgramEnd.
 */
#include "platform/sdl/window_backend.h"

#include "platform/png/png_file.h"
#include "platform/program_end.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window_icon.h"
#include "platform/window/key_mapping.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace sm::platform::sdl {

namespace {

// How long a poll that finds nothing may wait for the window's next event. The
// program is driven by input alone, so it may wait long; only while it reads the
// clock (something is timed) is the wait kept short.
constexpr int idle_wait_ms = 500;
constexpr int timed_wait_ms = 5;

// handle passes SDL scancodes to the key mapping as plain integers, so both numberings must agree.
// These samples from different key groups stop the build if they don't.
static_assert(SDL_SCANCODE_RETURN == static_cast<int>(window::UsbKey::Return));
static_assert(SDL_SCANCODE_F1 == static_cast<int>(window::UsbKey::F1));
static_assert(SDL_SCANCODE_UP == static_cast<int>(window::UsbKey::Up));
static_assert(SDL_SCANCODE_KP_ENTER == static_cast<int>(window::UsbKey::KeypadEnter));
static_assert(SDL_SCANCODE_KP_PERIOD == static_cast<int>(window::UsbKey::KeypadPeriod));

// A variable that is set but empty counts as not set.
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
    // With both variables set the list is "x11,wayland", which SDL tries in that order.
    if (environment_has("WAYLAND_DISPLAY"))
        drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty())
        return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    // SDL reads this hint while it starts video, so it has to be set before SDL_Init. The empty
    // string returned below means no error.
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

// SDL numbers the middle button 2 and the right one 3, while the button word has right as 2 and
// middle as 4, so the numbers can't be used as shifts. Other buttons give no bit.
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

// The built-in icon, from the same artwork as the installed one.
void set_icon(SDL_Window* window) {
    auto icon = png::read_png(window_icon_png(), png::Alpha::Kept);
    if (!icon)
        return;
    // The surface borrows the icon's pixels instead of copying them, so icon must outlive it.
    // ARGB8888 matches the 0xAARRGGBB words that Alpha::Kept yields, and a row is width * 4 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                           icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return;
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

// Function 0 on this driver answers -1 and 3 buttons. The backend is still being constructed when
// this runs, so the reference is only stored here, not used.
WindowMouse::WindowMouse(WindowBackend& backend)
    : MouseDriver(DriverState::Installed, -1, 3), m_backend(backend) {}

// Events are pumped first so that clicks and movements that have just arrived count in this read;
// only then is the latch taken and handed to the base class as the button word.
void WindowMouse::before_read() {
    m_backend.pump_events();
    set_buttons(m_buttons.take_for_read());
}

WindowBackend::Opened WindowBackend::open(const VirtualDisplay& display, WindowSettings settings) {
    // The window's class on X11 and its application id on Wayland, which desktops
    // match with the installed launcher.
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", "stridemetrica");
    SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", "stridemetrica");
    if (std::string error = choose_video_driver(); !error.empty())
        return {nullptr, error};
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return {nullptr, "cannot open a window on " + display_name() + ": " + SDL_GetError()};
    const char* driver = SDL_GetCurrentVideoDriver();
    // An offscreen or dummy driver is accepted only when SDL_VIDEODRIVER is set, as for a run
    // without a display. Otherwise the program would run on with a window nobody can see.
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

    // These values stand in if SDL can't tell the usable area.
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    window::Size size = window::initial_window_size({usable.w, usable.h});
    const auto kept =
        settings.state_file.empty() ? std::nullopt : read_window_state(settings.state_file);
    if (kept) {
        // A kept size is cut to the present screen but not below 160x120: a kept width of 1920 on
        // a screen with 1366 usable opens at 1366.
        size = {std::min(kept->size.width, std::max(usable.w, 160)),
                std::min(kept->size.height, std::max(usable.h, 120))};
        // Only a kept fullscreen overrides the settings; a kept windowed state leaves a requested
        // fullscreen as it is.
        if (kept->shape == WindowShape::Fullscreen)
            settings.shape = WindowShape::Fullscreen;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (settings.shape == WindowShape::Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("STRIDEMETRICA", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (window == nullptr) {
        std::string error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return {nullptr, error};
    }
    SDL_SetWindowMinimumSize(window, 160, 120);
    set_icon(window);
    // The constructor is private, so std::make_unique can't call it.
    auto backend =
        std::unique_ptr<WindowBackend>(new WindowBackend(display, window, std::move(settings)));
    // The shape is read from the backend because settings has been moved from. The size is the
    // windowed one even when opening in fullscreen, so that the state file keeps a size to go back
    // to.
    backend->m_state = {size, backend->m_settings.shape};
    return {std::move(backend), {}};
}

WindowBackend::WindowBackend(const VirtualDisplay& display, SDL_Window* window,
                             WindowSettings settings)
    : m_display(display), m_window(window), m_settings(std::move(settings)),
      m_picture_rgb(static_cast<std::size_t>(VirtualDisplay::width_px) *
                    VirtualDisplay::height_px) {
    SDL_DisplayMode mode;
    // A rate of 60 gives 1000 / 60 = 16 ms in whole numbers. SDL reports 0 for an unknown rate,
    // and the default of 16 then stays.
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        m_frame_ms = 1000 / mode.refresh_rate;
    refresh_surface();
    // Makes SDL send the SDL_TEXTINPUT events from which handle takes typed characters.
    SDL_StartTextInput();
}

// The window is left to the end of the process, when the window system frees all
// of it with the connection. Destroying it here raced SDL's own wake-up message to
// the window (sent on a second connection), and the X error that followed now and
// then ended the program with status 1 instead of 0.
WindowBackend::~WindowBackend() = default;

// Asking for the time marks the program as timing something, which makes the next idle poll wait 5
// ms at most instead of 500.
std::int64_t WindowBackend::milliseconds() {
    m_clock_read = true;
    return static_cast<std::int64_t>(SDL_GetTicks64());
}

// Returns at most one queued code per call. With the queue empty it waits once, so it can come
// back with nothing after the timeout or after an event that gave no key.
std::optional<std::uint8_t> WindowBackend::poll_key_code() {
    pump_events();
    present_if_due();
    if (m_keys.empty() && !m_quit_requested) {
        int timeout_ms = m_clock_read ? timed_wait_ms : idle_wait_ms;
        if (m_redraw_needed || m_display.generation() != m_shown_generation) {
            // A change still waiting for its frame shortens the wait: last drawn at 1000 with 16
            // ms frames, at 1010 the wait is 6 ms, or 5 while timing. The lower bound of 1 keeps
            // an overdue frame from giving a zero or negative timeout.
            const auto until_due =
                m_last_present_ms + m_frame_ms - static_cast<std::int64_t>(SDL_GetTicks64());
            timeout_ms = static_cast<int>(std::clamp<std::int64_t>(until_due, 1, timeout_ms));
        }
        // Cleared at each wait, so the short timeout lasts only while the program keeps asking for
        // the time between polls.
        m_clock_read = false;
        wait_for_event(timeout_ms);
        present_if_due();
    }
    // Tested before the queue, so closing the window wins over keys not yet read. The throw is
    // here and not in handle because the mouse's reads pump events too.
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

// The wait hands over a single event, so the ones queued behind it are pumped as well before
// returning.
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
        // Cleared at every key press, because a window key such as Print Screen may send no text.
        // The flag would otherwise swallow the next typed character.
        m_drop_next_text = false;
        if (handle_window_key(event.key)) {
            m_drop_next_text = true;
            break;
        }
        const SDL_Keysym& key = event.key.keysym;
        // SDL gives keys without a character a code with bit 30 set, such as 0x4000003A for F1.
        // The range test below turns those into 0 and lets only Unicode values through.
        const SDL_Keycode layout_key = SDL_GetKeyFromScancode(key.scancode);
        const window::KeyPress press{
            static_cast<int>(key.scancode),
            layout_key > 0 && layout_key < 0x110000 ? static_cast<char32_t>(layout_key) : 0,
            (key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_NUM) != 0};
        for (const std::uint8_t code : window::codes_for_key_press(press))
            m_keys.push_back(code);
        break;
    }
    case SDL_TEXTINPUT:
        if (m_drop_next_text) {
            m_drop_next_text = false;
            break;
        }
        for (const std::uint8_t code : window::codes_for_text(event.text.text))
            m_keys.push_back(code);
        break;
    case SDL_MOUSEMOTION: {
        int window_width = 0;
        int window_height = 0;
        // Mouse positions come in window units, while the scaler's output is in surface pixels.
        // The two can differ, so the mapping gets both sizes.
        SDL_GetWindowSize(m_window, &window_width, &window_height);
        const window::PicturePosition position =
            window::window_to_picture(event.motion.x, event.motion.y, {window_width, window_height},
                                      m_scaler.output(), m_scaler.fit());
        m_mouse.move_to(position.x_px, position.y_px);
        // The system's cursor is hidden over the picture and comes back on the border around it.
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
            // SDL drops the old window surface on a resize, so the scaler needs the new one's size
            // before the next drawing or mouse position.
            refresh_surface();
            m_redraw_needed = true;
            // The size of a fullscreen window isn't kept, as it would replace the size to return
            // to.
            if ((SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) == 0) {
                m_state.size = {event.window.data1, event.window.data2};
                keep_state();
            }
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            m_redraw_needed = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // No motion arrives once the pointer is outside, so the cursor has to be restored
            // here.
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

bool WindowBackend::handle_window_key(const SDL_KeyboardEvent& key) {
    const SDL_Scancode scancode = key.keysym.scancode;
    const Uint16 modifiers = key.keysym.mod;
    const bool alt_enter = (modifiers & KMOD_ALT) != 0 &&
                           (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER);
    const bool screenshot = scancode == SDL_SCANCODE_PRINTSCREEN ||
                            ((modifiers & KMOD_CTRL) != 0 && scancode == SDL_SCANCODE_F5);
    if (!alt_enter && !screenshot)
        return false;
    // Acts on the first press only. Repeats of a held key still return true below, so they neither
    // toggle again nor reach the program.
    if (key.repeat == 0)
        alt_enter ? toggle_fullscreen() : take_screenshot();
    return true;
}

void WindowBackend::toggle_fullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test holds for the desktop
    // fullscreen used here.
    const bool fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return;
    // Changed only once SDL has made the switch, so a refused one leaves both the state and its
    // file as they were.
    m_state.shape = fullscreen ? WindowShape::Windowed : WindowShape::Fullscreen;
    keep_state();
    refresh_surface();
    m_redraw_needed = true;
}

void WindowBackend::keep_state() {
    if (!m_settings.state_file.empty())
        write_window_state(m_settings.state_file, m_state);
}

void WindowBackend::take_screenshot() {
    if (!m_settings.screenshot_folder)
        return;
    // The buffer holds the picture last drawn, and the display may have changed since, so it is
    // filled anew.
    update_picture_rgb();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto written = write_screenshot(m_settings.screenshot_folder(), m_picture_rgb, local);
    if (const auto* error = std::get_if<std::string>(&written))
        std::fprintf(stderr, "stridemetrica: %s\n", error->c_str());
}

// Looks each pixel's colour up in the palette shown now, so a palette change alone recolours the
// whole picture. The mask keeps the index within the 16 entries.
void WindowBackend::update_picture_rgb() {
    const std::array<std::uint32_t, 16> shown = m_display.shown_palette();
    for (int y = 0; y < VirtualDisplay::height_px; ++y)
        for (int x = 0; x < VirtualDisplay::width_px; ++x)
            m_picture_rgb[static_cast<std::size_t>(y) * VirtualDisplay::width_px + x] =
                shown[m_display.pixel(x, y) & 15];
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
    // A change that comes too early stays pending, and poll_key_code shortens its wait to match.
    // m_last_present_ms starts at -1000, so the first drawing isn't held back.
    if (now_ms - m_last_present_ms < m_frame_ms)
        return;
    m_last_present_ms = now_ms;
    present();
}

void WindowBackend::refresh_surface() {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    m_scaler.set_output(surface != nullptr ? window::Size{surface->w, surface->h} : window::Size{},
                        m_settings.fit);
}

// Without a surface it returns before the redraw marks are cleared, so the drawing is tried again
// a frame later.
void WindowBackend::present() {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (surface == nullptr)
        return;
    if (window::Size{surface->w, surface->h} != m_scaler.output())
        m_scaler.set_output({surface->w, surface->h}, m_settings.fit);
    m_shown_generation = m_display.generation();
    m_redraw_needed = false;

    update_picture_rgb();

    const window::Size output = m_scaler.output();
    // Both formats hold 0xRRGGBB in a 32-bit word, so the scaler can draw straight into the
    // surface. It takes its row step in pixels, so the pitch must divide by 4: 5120 bytes are 1280
    // pixels.
    const bool direct = (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                         surface->format->format == SDL_PIXELFORMAT_ARGB8888) &&
                        surface->pitch % 4 == 0;
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    if (direct) {
        m_scaler.draw(m_picture_rgb, static_cast<std::uint32_t*>(surface->pixels),
                      surface->pitch / 4);
    } else {
        // Other formats are drawn into m_frame first, with rows exactly as wide as the output, and
        // converted from there.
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
