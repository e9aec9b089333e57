# Shared by the window tests (sourced): an Xvfb server, and the window's picture
# compared with the simulator's snaps. The caller sets $work (with $work/expected
# holding the snaps and $work/shots for the captures) and $window.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display and exports DISPLAY; exits 77 (skipped) when it cannot.
start_xvfb() {
    for tool in xdotool import convert compare identify; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (tools/install-packages installs it)"
    done
    if ! command -v Xvfb >/dev/null; then
        echo "SKIP: Xvfb is not installed, so there is no X server to test the window in"
        exit 77
    fi
    # Xvfb picks a free display and writes its number to fd 3.
    Xvfb -displayfd 3 -screen 0 2000x1400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$work/display" ]; then
        echo "SKIP: Xvfb cannot start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
        exit 77
    fi
    export DISPLAY=":$(head -n 1 "$work/display")"
    # The program's kept window state and its screenshots stay in the work folder.
    export HOME="$work/home" XDG_STATE_HOME="$work/home/state" XDG_CONFIG_HOME="$work/home/config"
    mkdir -p "$HOME"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# The picture's place in a window of the given size: 4:3, centred, as the program
# draws it; with fit=integer, the largest whole multiple of 640x480 that fits.
fit=sharp
picture_rect() {
    local width=$1 height=$2 multiple
    if [ "$fit" = integer ]; then
        multiple=$((width / 640 < height / 480 ? width / 640 : height / 480))
        if ((multiple >= 1)); then
            rect_width=$((640 * multiple))
            rect_height=$((480 * multiple))
            rect_x=$(((width - rect_width) / 2))
            rect_y=$(((height - rect_height) / 2))
            return
        fi
    fi
    if ((width * 3 >= height * 4)); then
        rect_height=$height
        rect_width=$((height * 4 / 3))
        rect_x=$(((width - rect_width) / 2))
        rect_y=0
    else
        rect_width=$width
        rect_height=$((width * 3 / 4))
        rect_x=0
        rect_y=$(((height - rect_height) / 2))
    fi
}

window_size() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    window_width=$WIDTH
    window_height=$HEIGHT
}

# Scales a picture of the screen back to 640x200 by its pixels' middles.
unscale() {
    local shot=$1 unscaled=$2
    read -r shot_width shot_height < <(identify -format '%w %h\n' "$shot")
    picture_rect "$shot_width" "$shot_height"
    convert "$shot" -alpha off -crop "${rect_width}x${rect_height}+${rect_x}+${rect_y}" +repage \
        -define sample:offset=50 -sample '640x200!' "$unscaled"
}

# Captures the window until its picture, sampled at the middle of every source
# pixel, equals the simulator's snap (the program presents shortly after an input).
expect_picture() {
    local name=$1 shot="$work/shots/$1.png" unscaled="$work/shots/$1-640x200.png" difference=
    for _ in $(seq 50); do
        import -window "$window" "$shot"
        unscale "$shot" "$unscaled"
        difference=$(compare -metric AE "$work/expected/$name.png" "$unscaled" null: 2>&1) || true
        [ "$difference" = 0 ] && return 0
        sleep 0.1
    done
    fail "the window's picture '$name' differs from the simulator's in $difference pixels (see $work/shots)"
}

# From the title screen: the run entry's worked example typed and confirmed;
# EXPECTED gets its line, and the wait ends when YEAR_FILE holds it (5 s at most).
#   enter_worked_run EXPECTED YEAR_FILE
enter_worked_run() {
    xdotool key x A
    for answer in 89 T 3 15 5.2 40 30; do
        xdotool type "$answer"
        xdotool key Return
    done
    xdotool key C
    printf 'T, 3  15 89 5.2  40  30 \r\n' >"$1"
    for _ in $(seq 50); do
        cmp -s "$1" "$2" && break
        sleep 0.1
    done
}
