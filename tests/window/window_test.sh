#!/usr/bin/env bash
# The window program in a real X server (Xvfb): keys and pointer moves sent with
# xdotool, the window captured after each step, its scaling undone, and the
# picture compared with what the simulator draws for the same input; then E
# must end the program with status 0, and so must SIGTERM and a close request.
#   window_test.sh PROGRAM SIMULATOR CLOSE_REQUEST WORK_DIR
# Exit status 77 (skipped) only when Xvfb cannot start.
set -euo pipefail

program=$1
simulator=$2
close_request=$3
work=$4

source "$(dirname "$(realpath "$0")")/x_session.sh"

rm -rf "$work"
mkdir -p "$work/program-dir" "$work/simulator-dir" "$work/expected" "$work/shots"

# The session, as the simulator runs it. Each snap names a picture the window must show.
cat >"$work/session.sim" <<'SIM'
snap title
key x
snap menu
mouse 300 120
snap menu_pointer
mouse 300 96
snap menu_resized
key C
line 19.75
snap coaching_choice
mouse 300 96 1
mouse 300 96 0
snap coaching_advice
key SPACE
snap menu_again
key E
expect-end 0
SIM
"$simulator" --dir "$work/simulator-dir" --snap-dir "$work/expected" "$work/session.sim" ||
    fail "the simulator did not run the session (status $?)"

xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

start_xvfb

# Moves the pointer onto the middle of picture pixel (x, y).
point_at() {
    window_size
    picture_rect "$window_width" "$window_height"
    xdotool mousemove --window "$window" \
        $((rect_x + (2 * $1 + 1) * rect_width / 1280)) $((rect_y + (2 * $2 + 1) * rect_height / 400))
}

start_program() {
    (cd "$work/program-dir" && exec "$program") >"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^STRIDEMETRICA$' | head -n 1) ||
        fail "no window titled STRIDEMETRICA appeared; the program said: $(cat "$work/program.log")"
}

expect_end() {
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    [ "$status" = 0 ] || fail "$1: the program ended with status $status; it said: $(cat "$work/program.log")"
}

# Keep the real pointer off the window until the session moves it.
xdotool mousemove 1999 1399
start_program
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

expect_picture title
xdotool key x
expect_picture menu
point_at 300 120
expect_picture menu_pointer
# Another shape: bars at the sides; the pointer is mapped through the new letterbox.
xdotool windowsize --sync "$window" 1900 1000
point_at 300 96
expect_picture menu_resized


# Typed text and a click: the coaching screen takes the 5 km line under the bar.
xdotool key C
xdotool type 19.75
xdotool key Return
expect_picture coaching_choice
# A click held longer than the program takes to draw the advice: the advice's
# wait for a key or a click must not end on the same press.
xdotool mousedown 1
expect_picture coaching_advice
xdotool mouseup 1
expect_picture coaching_advice
xdotool key space
expect_picture menu_again
xdotool key E
expect_end "after E"

# The orderly end also comes from SIGTERM and from closing the window; a run
# confirmed before it is on disk, whole.
start_program
xdotool windowfocus --sync "$window"
enter_worked_run "$work/expected/89.DAT" "$work/program-dir/89.DAT"
kill -TERM "$program_pid"
expect_end "after SIGTERM"
cmp -s "$work/expected/89.DAT" "$work/program-dir/89.DAT" ||
    fail "the run confirmed before SIGTERM is not in 89.DAT as one whole line"
start_program
"$close_request" "$window"
expect_end "after a close request"
echo "PASS: the window showed the simulator's pictures; a confirmed run was on disk; E, SIGTERM and a close request ended it with status 0"
