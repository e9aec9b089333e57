#!/usr/bin/env bash
# The web page in Debian's chromium, headless: builds the page, lets the
# simulator run the same session for the pictures and the year file expected,
# and drives the page through the DevTools protocol (browser_test.mjs).
#   browser_test.sh SIMULATOR BUILD_DIR WORK_DIR
# Exit status 77 (skipped) when emscripten, chromium or node is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
simulator=$1
build=$2
work=$3

for tool in em++ chromium node npm; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/install-packages installs it), so the web page is not tested"
        exit 77
    fi
done

"$root/tools/build-web" "$build"

rm -rf "$work"
mkdir -p "$work/simulator-dir" "$work/expected"
cp "$root/examples/89.DAT" "$work/simulator-dir/"
# The session, as the simulator runs it; each snap names a picture the page must
# show. The page runs it in two visits: up to the confirmed run, and after a reload.
cat >"$work/session.sim" <<'SIM'
snap title
key x
snap menu
key G
line 89
snap month_prompt
mouse 200 64 1
mouse 200 64 0
snap month_graph
key SPACE
key A
line 89
line T
line 3
line 15
line 5.2
line 40
line 30
key C
snap confirmed
key R
key T
line 89
key 3
expect 25 50 "TYPE ANY KEY TO CONTINUE"
snap month_table
key SPACE
key E
expect-end 0
SIM
"$simulator" --dir "$work/simulator-dir" --snap-dir "$work/expected" "$work/session.sim" || {
    echo "FAIL: the simulator did not run the session (status $?)" >&2
    exit 1
}

(cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
node "$here/browser_test.mjs" "$build/site" "$work" "$(command -v chromium)"
