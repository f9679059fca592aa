#!/usr/bin/env bash
# tidy.sh [FILE_OR_FOLDER...]: runs the checks of .clang-tidy, by default on src/, tools/, tests/ and bench/, and
# fails on a finding. Headers are checked through the sources that include them. JOBS limits how many run at once.
set -euo pipefail
cd "$(dirname "$0")/../.."

(($#)) || set -- src tools tests bench
tools/scripts/build.sh tidy precompiled precompiled_tests
# The fuzzing engine's entry is built only with the fuzzing compiler, so the tidy build has no command for it.
find "$@" -name '*.cpp' -not -path '*/fuzz/libfuzzer/*' -print0 |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-22 -p build/tidy --quiet
echo "No findings."
