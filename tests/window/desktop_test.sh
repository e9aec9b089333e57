#!/usr/bin/env bash
# The window program's desktop side in a real X server (Xvfb): --help, --version
# and a wrong option without a display; --folder; Alt+Enter switching fullscreen
# without typing; the screenshot keys writing the simulator's picture into the
# pictures folder; the kept window state; --mono with --scale integer.
#   desktop_test.sh PROGRAM SIMULATOR WORK_DIR
# Exit status 77 (skipped) only when Xvfb cannot start.
set -euo pipefail

program=$1
simulator=$2
work=$3

source "$(dirname "$(realpath "$0")")/x_session.sh"

rm -rf "$work"
mkdir -p "$work/cwd" "$work/year-files" "$work/simulator-dir" "$work/expected" "$work/shots"

# Options that print and end, with no display at all.
(
    unset DISPLAY WAYLAND_DISPLAY
    "$program" --help >"$work/help.txt" || fail "--help ended with status $?"
    grep -q -- '--folder DIR' "$work/help.txt" || fail "--help does not list --folder"
    [ "$("$program" --version)" = "stridemetrica 1.0.0" ] || fail "--version printed: $("$program" --version)"
    status=0
    "$program" --no-such-option >"$work/out.txt" 2>"$work/err.txt" || status=$?
    [ "$status" = 2 ] || fail "an unknown option ended with status $status, not 2"
    [ "$(wc -l <"$work/err.txt")" = 1 ] && [ ! -s "$work/out.txt" ] ||
        fail "an unknown option did not give one line of error: $(cat "$work/err.txt")"
)

cat >"$work/session.sim" <<'SIM'
snap title
key x
key C
type 19.
snap coaching_typed
line 75
snap coaching_choice
SIM
"$simulator" --dir "$work/simulator-dir" --snap-dir "$work/expected" "$work/session.sim" >/dev/null 2>&1 ||
    [ $? = 3 ] || fail "the simulator did not run the session"
printf 'key x\nsnap menu_mono\n' >"$work/mono.sim"
"$simulator" --display mono --dir "$work/simulator-dir" --snap-dir "$work/expected" "$work/mono.sim" \
    >/dev/null 2>&1 || [ $? = 3 ] || fail "the simulator did not run the mono session"

xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb
mkdir -p "$XDG_CONFIG_HOME" "$HOME/Bilder"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
xdotool mousemove 1999 1399

start_program() {
    (cd "$work/cwd" && exec "$program" "$@") >"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^STRIDEMETRICA$' | head -n 1) ||
        fail "no window titled STRIDEMETRICA appeared; the program said: $(cat "$work/program.log")"
    xdotool windowfocus --sync "$window"
}

end_program() {
    local status=0
    kill -TERM "$program_pid"
    wait "$program_pid" || status=$?
    program_pid=
    [ "$status" = 0 ] || fail "$1: the program ended with status $status; it said: $(cat "$work/program.log")"
}

# Xvfb has no window manager to make a window fullscreen, so the program's own
# word for its shape is read: the state it keeps (a pattern). Leaving fullscreen
# there, SDL takes the screen's size for the window's.
expect_kept() {
    for _ in $(seq 50); do
        [[ "$(cat "$XDG_STATE_HOME/stridemetrica/window" 2>/dev/null)" =~ ^$1$ ]] && return 0
        sleep 0.1
    done
    fail "$2: the kept state is '$(cat "$XDG_STATE_HOME/stridemetrica/window" 2>/dev/null)', not '$1'"
}

expect_window_size() {
    for _ in $(seq 50); do
        window_size
        [ "$window_width $window_height" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: the window is ${window_width}x$window_height, not ${1/ /x}"
}

# --folder: a run confirmed goes into the year file there, not the current folder.
start_program --folder "$work/year-files"
enter_worked_run "$work/expected/89.DAT" "$work/year-files/89.DAT"
end_program "--folder"
cmp -s "$work/expected/89.DAT" "$work/year-files/89.DAT" || fail "--folder: the run is not in that folder's 89.DAT"
[ -z "$(ls "$work/cwd")" ] || fail "--folder: the program wrote into the current folder: $(ls "$work/cwd")"

# Alt+Enter halfway through typed text: fullscreen, and the text is neither
# submitted nor added to; a second Alt+Enter goes back to the window.
start_program
expect_picture title
xdotool key x C
xdotool type 19.
expect_picture coaching_typed
window_size
windowed_size="$window_width $window_height"
xdotool key alt+Return
expect_kept "$windowed_size fullscreen" "after Alt+Enter"
xdotool key alt+KP_Enter
expect_kept ".* windowed" "after the second Alt+Enter"
# Without a window manager the window's surface keeps the screen's size; a resize
# sets it again.
xdotool windowsize --sync "$window" 1280 960
expect_picture coaching_typed

# The screenshot keys: a 1280x960 picture of the screen in the pictures folder,
# and nothing typed.
xdotool key Print
xdotool key ctrl+F5
for _ in $(seq 50); do
    [ "$(find "$HOME/Bilder" -name 'stridemetrica-*.png' | wc -l)" = 2 ] && break
    sleep 0.1
done
shots=("$HOME"/Bilder/stridemetrica-[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9]*.png)
[ "${#shots[@]}" = 2 ] || fail "the two screenshot keys did not write two pictures: $(ls "$HOME/Bilder")"
for shot in "${shots[@]}"; do
    [ "$(identify -format '%wx%h' "$shot")" = 1280x960 ] || fail "$shot is not 1280x960"
    unscale "$shot" "$work/shots/screenshot-640x200.png"
    difference=$(compare -metric AE "$work/expected/coaching_typed.png" "$work/shots/screenshot-640x200.png" null: 2>&1) || true
    [ "$difference" = 0 ] || fail "the screenshot $shot differs from the simulator's picture in $difference pixels"
done
expect_picture coaching_typed
xdotool type 75
xdotool key Return
expect_picture coaching_choice

# The kept state: a size set by the user comes back at the next start, and so does fullscreen.
xdotool windowsize --sync "$window" 900 700
expect_window_size "900 700" "after the resize"
expect_kept "900 700 windowed" "after the resize"
end_program "windowed"
start_program
expect_window_size "900 700" "the kept size"
xdotool key alt+Return
expect_kept "900 700 fullscreen" "fullscreen again"
end_program "fullscreen"
# Started fullscreen from the kept state, Alt+Enter goes back to the kept size.
start_program
xdotool key alt+Return
expect_kept ".* windowed" "the kept fullscreen left"
end_program "the kept fullscreen"

# --mono and --scale integer: the two-colour picture at 640x480 times 2 in the middle.
rm -f "$XDG_STATE_HOME/stridemetrica/window"
start_program --mono --scale integer
xdotool windowsize --sync "$window" 1400 1000
expect_window_size "1400 1000" "the integer-scaled window"
fit=integer
xdotool key x
expect_picture menu_mono
import -window "$window" "$work/shots/integer.png"
[ "$(convert "$work/shots/integer.png" -crop 60x1000+0+0 +repage -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)" = 0 ] ||
    fail "--scale integer: the bar left of the 1280x960 picture is not black"
end_program "--mono"
echo "PASS: options, --folder, Alt+Enter, screenshots, the kept state, --mono and --scale integer"
