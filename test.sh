#!/usr/bin/env bash
# Builds everything and runs the tests.
#   ./test.sh [--sanitize] [CTEST ARGUMENTS...]      for example: ./test.sh -R Teleport
set -euo pipefail
cd "$(dirname "$0")"

preset=dev
if [[ ${1:-} == --sanitize ]]; then
    shift
    preset=sanitize
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
fi

tools/scripts/build.sh "$preset"
exec ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
