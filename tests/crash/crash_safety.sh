#!/usr/bin/env bash
# Kills the simulator (SIGKILL) at random moments while it appends runs to a
# year file, and checks after each kill that the file holds only whole lines,
# in order, a prefix of the runs the script confirmed.
#   crash_safety.sh SIM_BINARY WORKDIR [KILLS] [RUNS]
set -euo pipefail

sim=$1
work=$2
kills=${3:-40}
runs=${4:-150}

rm -rf "$work"
mkdir -p "$work"
script="$work/append.sim"
expected="$work/expected"
{
    echo "key x"
    echo "key A"
    echo "line 89"
    for ((run = 1; run <= runs; run++)); do
        printf 'line T\nline %d\nline %d\nline 3\nline 30\nline 0\nkey C\nkey A\n' $((run % 12 + 1)) "$run"
    done
} >"$script"
for ((run = 1; run <= runs; run++)); do
    printf 'T, %d  %d 89 3  30  0 \r\n' $((run % 12 + 1)) "$run"
done >"$expected"

# How long one whole run takes, to spread the kills over it.
dir="$work/dir"
mkdir -p "$dir"
start=$(date +%s%N)
"$sim" --dir "$dir" "$script" >/dev/null 2>&1 || true
full_ns=$(($(date +%s%N) - start))
echo "one uninterrupted run: $((full_ns / 1000000)) ms"
if ! cmp -s "$dir/89.DAT" "$expected"; then
    echo "an uninterrupted run did not write every run" >&2
    exit 1
fi

for ((kill = 1; kill <= kills; kill++)); do
    rm -rf "$dir"
    mkdir -p "$dir"
    delay_ns=$((RANDOM * 32768 + RANDOM))
    delay_ns=$((delay_ns % full_ns))
    "$sim" --dir "$dir" "$script" >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '0.%09d' "$delay_ns")"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    file="$dir/89.DAT"
    [ -e "$file" ] || continue
    size=$(stat -c %s "$file")
    if ! cmp -s -n "$size" "$file" "$expected"; then
        echo "kill $kill after ${delay_ns} ns: the year file is not a prefix of the confirmed runs" >&2
        od -c "$file" | tail -5 >&2
        exit 1
    fi
    if [ "$size" -gt 0 ] && [ "$(tail -c 2 "$file" | od -An -tx1 | tr -d ' ')" != "0d0a" ]; then
        echo "kill $kill after ${delay_ns} ns: the year file ends inside a line" >&2
        exit 1
    fi
    lines=$(grep -c $'\r$' "$file" || true)
    echo "kill $kill after $((delay_ns / 1000000)) ms: $lines whole runs"
done
