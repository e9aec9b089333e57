#!/usr/bin/env bash
# Builds tests/web/number_check.cpp with emscripten as the page is built, runs it
# under node and compares its output with the native build's.
#   number_check.sh NATIVE_CHECK WORK_DIR
# Exit status 77 (skipped) when emscripten or node is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=$1
work=$2
for tool in em++ node; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/install-packages installs it)"
        exit 77
    fi
done
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$work"
# node cannot load a separate .wasm file here, so the module is one file.
em++ -std=c++20 -O2 -Wall -Wextra -fexceptions -I"$root/src" \
    -include "$root/src/platform/web/float_charconv.h" -sSINGLE_FILE -sALLOW_MEMORY_GROWTH=1 \
    "$root/tests/web/number_check.cpp" "$root"/src/numbers/*.cpp -o "$work/number_check.js"
"$native" >"$work/native.txt"
node "$work/number_check.js" >"$work/web.txt"
if ! diff -u "$work/native.txt" "$work/web.txt" >"$work/difference.txt"; then
    echo "FAIL: the web build reads or shows numbers otherwise than the native one:" >&2
    head -n 20 "$work/difference.txt" >&2
    exit 1
fi
echo "PASS: $(wc -l <"$work/native.txt") numbers read and shown alike by the web build and the native one"
