#!/usr/bin/env bash
# Measures the window program under Xvfb, median of 3 runs:
#   - the time from its start to its window, and to the title picture in it;
#   - its processor time while it waits at the main menu for 10 s, as a
#     percentage of one core: utime + stime from /proc/PID/stat (in clock ticks,
#     so one tick in 10 s is already 0.1 %), and the run time in nanoseconds
#     from /proc/PID/schedstat for the finer figure;
#   - its peak memory (VmHWM from /proc/PID/status).
#   bench/window_bench.sh [PROGRAM]     (default build/stridemetrica)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/stridemetrica}")
[ -x "$program" ] || { echo "no window program at $program: build it first" >&2; exit 1; }
work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A small X client that waits for the window to be viewable and then for the
# title's "TYPE ANY KEY TO CONTINUE" line (picture rows 184-191) to show lit
# pixels, and prints the wall-clock times of both, in microseconds.
cat >"$work/watch_title.cpp" <<'CPP'
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstring>
#include <ctime>
static long long now_us() {
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}
static Window find(Display* display) {
    Window root_return, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name && std::strcmp(name, "STRIDEMETRICA") == 0 &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (name)
            XFree(name);
    }
    if (children)
        XFree(children);
    return found;
}
int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const long long limit = now_us() + 10000000;
    Window window = 0;
    while (!(window = find(display)) && now_us() < limit) {
    }
    const long long window_us = now_us();
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    const int top = 184 * attributes.height / 200, bottom = 192 * attributes.height / 200;
    while (now_us() < limit) {
        XImage* image = XGetImage(display, window, 0, top, attributes.width, bottom - top, AllPlanes, ZPixmap);
        bool lit = false;
        for (int y = 0; image && y < bottom - top && !lit; ++y)
            for (int x = 0; x < attributes.width && !lit; ++x)
                lit = XGetPixel(image, x, y) != 0;
        if (image)
            XDestroyImage(image);
        if (lit)
            break;
    }
    std::printf("%lld %lld\n", window_us, now_us());
    return 0;
}
CPP
g++ -O2 -o "$work/watch_title" "$work/watch_title.cpp" -lX11

# -noreset: a desktop session always has other clients, so its X server never
# resets between two starts of the program as a bare Xvfb would.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb cannot start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }
median() { sort -n | sed -n 2p; }

: >"$work/window_ms" >"$work/title_ms" >"$work/idle" >"$work/idle_fine" >"$work/peak"
for run in 1 2 3; do
    mkdir -p "$work/dir$run"
    xdotool mousemove 1919 1079
    start_us=$(($(date +%s%N) / 1000))
    (cd "$work/dir$run" && exec "$program") 2>"$work/program.log" &
    program_pid=$!
    read -r window_us title_us < <("$work/watch_title")
    echo "scale=1; ($window_us - $start_us) / 1000" | bc >>"$work/window_ms"
    echo "scale=1; ($title_us - $start_us) / 1000" | bc >>"$work/title_ms"

    window=$(xdotool search --onlyvisible --name '^STRIDEMETRICA$' | head -n 1)
    xdotool windowfocus --sync "$window"
    xdotool key x
    sleep 1 # let the main menu settle
    before=$(cpu_ticks "$program_pid")
    before_ns=$(cpu_ns "$program_pid")
    sleep 10
    after=$(cpu_ticks "$program_pid")
    after_ns=$(cpu_ns "$program_pid")
    echo "scale=3; ($after - $before) * 100 / $ticks_per_second / 10" | bc >>"$work/idle"
    echo "scale=4; ($after_ns - $before_ns) * 100 / 10000000000" | bc >>"$work/idle_fine"
    awk '/VmHWM/ { printf "%.1f\n", $2 / 1024 }' "/proc/$program_pid/status" >>"$work/peak"
    xdotool key E
    wait "$program_pid"
    program_pid=
    echo "run $run: window $(tail -n 1 "$work/window_ms") ms, title $(tail -n 1 "$work/title_ms") ms," \
        "idle $(tail -n 1 "$work/idle") % ($(tail -n 1 "$work/idle_fine") %) of one core, peak $(tail -n 1 "$work/peak") MB"
done

echo "median of 3 runs:"
echo "  start to window:           $(median <"$work/window_ms") ms"
echo "  start to title on screen:  $(median <"$work/title_ms") ms   (target < 60 ms)"
echo "  idle at the main menu:     $(median <"$work/idle") % of one core from /proc/PID/stat," \
    "$(median <"$work/idle_fine") % from /proc/PID/schedstat   (target < 0.1 %)"
echo "  peak memory (VmHWM):       $(median <"$work/peak") MB   (target < 30 MB)"
