#!/usr/bin/env bash
# Builds the web page and measures it in headless chromium (bench/web_bench.mjs):
# load to title picture, idle processor time at the main menu, size of the files.
#   bench/web_bench.sh [BUILD_DIR]     (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
tools/build-web "$build"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node bench/web_bench.mjs "$build/site" "$(command -v chromium)"
