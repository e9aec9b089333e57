#include "platform/web/web_backend.h"

#include "platform/web/dom_keys.h"
#include "platform/web/year_storage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>

namespace sm::platform::web {

namespace {

constexpr const char* canvas_target = "#screen";

// The program is driven by input alone, so a poll that finds nothing waits for
// the next event with no time limit; only while it reads the clock (something is
// timed) is the wait kept short. Pictures are shown at most once a frame.
constexpr int no_time_limit = -1;
constexpr int timed_wait_ms = 5;
constexpr double frame_ms = 16;

// The JavaScript halves of the backend; clang-format would break their operators.
// clang-format off

// Resolves when an input event arrives or the time is up; the browser runs
// meanwhile. Only one wait is ever pending: the program has one thread.
EM_ASYNC_JS(void, wait_for_input, (int timeout_ms), {
    await new Promise(function(resolve) {
        var timer = timeout_ms >= 0 ? setTimeout(done, timeout_ms) : null;
        function done() {
            if (timer !== null)
                clearTimeout(timer);
            Module['wakeOnInput'] = null;
            resolve();
        }
        Module['wakeOnInput'] = done;
    });
});

// An event callback runs inside the program's module: waking only resolves the
// promise, and the program goes on after the callback has returned.
EM_JS(void, wake_on_input, (), {
    if (Module['wakeOnInput'])
        Module['wakeOnInput']();
});

EM_JS(void, put_frame, (const std::uint32_t* pixels, int width, int height), {
    var canvas = Module['canvas'];
    if (!Module['screenContext'])
        Module['screenContext'] = canvas.getContext('2d', {alpha: false});
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module['screenContext'].putImageData(new ImageData(bytes, width, height), 0, 0);
    if (Module['onPicture'])
        Module['onPicture']();
});

EM_JS(void, set_canvas_cursor, (int shown), {
    Module['canvas'].style.cursor = shown ? 'default' : 'none';
});

// clang-format on

WebBackend& backend_of(void* user_data) {
    return *static_cast<WebBackend*>(user_data);
}

EM_BOOL on_key_down(int, const EmscriptenKeyboardEvent* event, void* user_data) {
    const std::vector<std::uint8_t> codes = codes_for_dom_key(
        {event->code, event->key, event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0});
    if (codes.empty())
        return EM_FALSE;
    backend_of(user_data).key_down(codes);
    return EM_TRUE; // keeps Tab, Backspace and the function keys from the browser
}

std::int16_t button_bit(unsigned short button) {
    switch (button) {
    case 0:
        return 1;
    case 2:
        return 2;
    case 1:
        return 4;
    default:
        return 0;
    }
}

EM_BOOL on_mouse(int event_type, const EmscriptenMouseEvent* event, void* user_data) {
    WebBackend& backend = backend_of(user_data);
    switch (event_type) {
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        backend.pointer_moved(static_cast<int>(event->targetX), static_cast<int>(event->targetY));
        return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        backend.pointer_moved(static_cast<int>(event->targetX), static_cast<int>(event->targetY));
        backend.button(button_bit(event->button), true);
        return EM_FALSE; // the page gives the canvas the focus
    case EMSCRIPTEN_EVENT_MOUSEUP:
        backend.button(button_bit(event->button), false);
        return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSELEAVE:
        backend.pointer_left();
        return EM_FALSE;
    default:
        return EM_FALSE;
    }
}

EM_BOOL on_resize(int, const EmscriptenUiEvent*, void* user_data) {
    backend_of(user_data).fit_canvas();
    return EM_FALSE;
}

} // namespace

WebBackend::WebBackend(const VirtualDisplay& display)
    : m_display(display), m_picture_rgb(static_cast<std::size_t>(VirtualDisplay::width_px) *
                                        VirtualDisplay::height_px) {
    emscripten_set_keydown_callback(canvas_target, this, EM_TRUE, on_key_down);
    emscripten_set_mousemove_callback(canvas_target, this, EM_TRUE, on_mouse);
    emscripten_set_mousedown_callback(canvas_target, this, EM_TRUE, on_mouse);
    emscripten_set_mouseleave_callback(canvas_target, this, EM_TRUE, on_mouse);
    // A button let go outside the canvas is let go all the same.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_mouse);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, on_resize);
    fit_canvas();
}

WebBackend::~WebBackend() {
    emscripten_html5_remove_all_event_listeners();
}

std::int64_t WebBackend::milliseconds() {
    m_clock_read = true;
    return static_cast<std::int64_t>(emscripten_get_now());
}

std::optional<std::uint8_t> WebBackend::poll_key_code() {
    present_if_due();
    if (m_keys.empty()) {
        int timeout_ms = m_clock_read ? timed_wait_ms : no_time_limit;
        if (m_redraw_needed || m_display.generation() != m_shown_generation) {
            const double until_due = m_last_present_ms + frame_ms - emscripten_get_now();
            const int due_ms = static_cast<int>(std::clamp(std::ceil(until_due), 1.0, frame_ms));
            timeout_ms = timeout_ms == no_time_limit ? due_ms : std::min(timeout_ms, due_ms);
        }
        m_clock_read = false;
        wait_for_input(timeout_ms);
        present_if_due();
    }
    if (m_keys.empty())
        return std::nullopt;
    const std::uint8_t code = m_keys.front();
    m_keys.pop_front();
    return code;
}

void WebBackend::key_down(const std::vector<std::uint8_t>& codes) {
    m_keys.insert(m_keys.end(), codes.begin(), codes.end());
    wake_on_input();
}

void WebBackend::pointer_moved(int css_x, int css_y) {
    const window::PicturePosition position =
        window::window_to_picture(css_x, css_y, m_css_size, m_scaler.output());
    m_mouse.move_to(position.x_px, position.y_px);
    show_cursor(!position.over_picture);
    wake_on_input();
}

void WebBackend::pointer_left() {
    show_cursor(true);
}

void WebBackend::button(std::int16_t button_bit, bool down) {
    if (down)
        m_mouse.buttons().press(button_bit);
    else
        m_mouse.buttons().release(button_bit);
    wake_on_input();
}

// The canvas fills its place on the page; its pixels are the device's pixels
// there, so the sharp scaling is done once, here, and not again by the browser.
void WebBackend::fit_canvas() {
    double css_width = 0;
    double css_height = 0;
    emscripten_get_element_css_size(canvas_target, &css_width, &css_height);
    const double ratio = emscripten_get_device_pixel_ratio();
    m_css_size = {static_cast<int>(std::lround(css_width)),
                  static_cast<int>(std::lround(css_height))};
    const window::Size output{std::max(1, static_cast<int>(std::lround(css_width * ratio))),
                              std::max(1, static_cast<int>(std::lround(css_height * ratio)))};
    if (output == m_scaler.output())
        return;
    emscripten_set_canvas_element_size(canvas_target, output.width, output.height);
    m_scaler.set_output(output);
    m_redraw_needed = true;
    wake_on_input();
}

void WebBackend::show_cursor(bool shown) {
    if (shown == m_cursor_shown)
        return;
    m_cursor_shown = shown;
    set_canvas_cursor(shown ? 1 : 0);
}

void WebBackend::present_if_due() {
    if (!m_redraw_needed && m_display.generation() == m_shown_generation)
        return;
    const double now_ms = emscripten_get_now();
    if (now_ms - m_last_present_ms < frame_ms)
        return;
    m_last_present_ms = now_ms;
    present();
}

void WebBackend::present() {
    m_shown_generation = m_display.generation();
    m_redraw_needed = false;
    const std::array<std::uint32_t, 16> shown = m_display.shown_palette();
    for (int y = 0; y < VirtualDisplay::height_px; ++y)
        for (int x = 0; x < VirtualDisplay::width_px; ++x)
            m_picture_rgb[static_cast<std::size_t>(y) * VirtualDisplay::width_px + x] =
                shown[m_display.pixel(x, y) & 15];

    const window::Size output = m_scaler.output();
    m_frame.resize(static_cast<std::size_t>(output.width) * output.height);
    m_scaler.draw(m_picture_rgb, m_frame.data(), output.width);
    // 0x00RRGGBB words to the canvas's bytes R, G, B, A (little-endian words 0xAABBGGRR).
    for (std::uint32_t& word : m_frame)
        word = 0xFF000000u | ((word & 0xFF) << 16) | (word & 0xFF00) | ((word >> 16) & 0xFF);
    put_frame(m_frame.data(), output.width, output.height);
}

} // namespace sm::platform::web
