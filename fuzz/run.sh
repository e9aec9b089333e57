#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on, bounds checks in the standard library) and runs
# each for a bounded time.
#   fuzz/run.sh [SECONDS] [TARGET...]     default 60 seconds, every fuzz/*_fuzz.cpp
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true

missing=()
for package in clang libclang-rt-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
tools/install-packages

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTRIDEMETRICA_FUZZ=ON -DSTRIDEMETRICA_WINDOW=OFF >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/*_fuzz.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

for target in "${targets[@]}"; do
    corpus="build-fuzz/corpus/$target"
    mkdir -p "$corpus"
    # The year files of the tests are the first seeds of the year-file reader.
    if [ "$target" = year_file_fuzz ]; then
        find tests/fixtures -type f -name '*.DAT' -exec sh -c 'printf "\\000" | cat - "$1" > "$2/seed-$(basename "$1")"' \
            sh {} "$corpus" \;
    fi
    echo "== $target for ${seconds} s"
    "build-fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "$corpus" 2>&1 |
        grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|ERROR|SUMMARY|Done' || true
    # A crash leaves its input behind; that is a failure.
    if ls crash-* leak-* timeout-* >/dev/null 2>&1; then
        echo "$target found a failing input" >&2
        exit 1
    fi
done
