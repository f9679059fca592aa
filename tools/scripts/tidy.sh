#!/usr/bin/env bash
# tidy.sh [FILE_OR_FOLDER...]: runs the checks of .clang-tidy, by default on src/ and tools/, and fails on a
# finding. Headers are checked through the sources that include them. JOBS limits how many run at once.
set -euo pipefail
cd "$(dirname "$0")/../.."

(($#)) || set -- src tools
tools/scripts/build.sh tidy precompiled
find "$@" -name '*.cpp' -print0 | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-22 -p build/tidy --quiet
echo "No findings."
