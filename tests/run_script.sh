#!/usr/bin/env bash
# Runs one simulator script as a test: run_script.sh SIM_BINARY SCRIPT WORKDIR
#
# Header lines of the script set the run up:
#   # files: a.DAT b.DAT        fixture files (below tests/fixtures/) copied into the directory
#   # args: --display mono      options for the simulator
#   # status: N                 the exit status expected (default 0)
#   # stdout: NAME              standard output must equal tests/fixtures/NAME
# The simulator runs with --snap-dir WORKDIR/snaps and --dir a fresh directory with a
# short path (the screens that show the current directory then fit their rows
# wherever the build lives); its files are moved to WORKDIR/dir afterwards.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 SIM_BINARY SCRIPT WORKDIR" >&2
    exit 2
fi
sim=$1
script=$2
work=$3
fixtures="$(cd "$(dirname "$0")" && pwd)/fixtures"

header() {
    sed -n "s/^#[[:space:]]*$1:[[:space:]]*//p" "$script" | head -n 1
}

rm -rf "$work"
mkdir -p "$work/snaps"
directory=$(mktemp -d /tmp/sm.XXXXXX)
keep_files() {
    mv "$directory" "$work/dir"
}
trap keep_files EXIT

read -r -a files <<<"$(header files)"
for file in "${files[@]}"; do
    mkdir -p "$(dirname "$directory/$file")"
    cp "$fixtures/$file" "$directory/$file"
done

read -r -a args <<<"$(header args)"
expected_status=$(header status)
expected_status=${expected_status:-0}
expected_stdout=$(header stdout)

status=0
"$sim" "${args[@]}" --dir "$directory" --snap-dir "$work/snaps" "$script" \
    >"$work/stdout" 2>"$work/stderr" || status=$?

failed=0
if [ "$status" != "$expected_status" ]; then
    echo "exit status $status, expected $expected_status" >&2
    failed=1
fi
if [ -n "$expected_stdout" ] && ! diff -u "$fixtures/$expected_stdout" "$work/stdout" >&2; then
    echo "standard output differs from $expected_stdout" >&2
    failed=1
fi
if [ "$failed" -ne 0 ]; then
    echo "--- stderr of the simulator:" >&2
    cat "$work/stderr" >&2
    exit 1
fi
