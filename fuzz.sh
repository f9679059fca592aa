#!/usr/bin/env bash
# Builds the fuzzers and runs each for a time, four at once. docs/testing.md has more.
#   ./fuzz.sh [SECONDS [FUZZER...]]      by default all of them, for ten minutes
set -euo pipefail
cd "$(dirname "$0")"

seconds=${1:-600}
fuzzers=("${@:2}")
((${#fuzzers[@]})) || fuzzers=(messages files markup patches frames)
runs=$PWD/build/fuzz/runs
program=$PWD/build/fuzz/bin/tilerealm-fuzz

# What the scenarios send and tap opens every window with believable data.
record_scenarios() {
    tools/scripts/build.sh dev
    mkdir -p "$runs/messages/scenarios"
    TILEREALM_RECORD=$runs/messages/scenarios ctest --test-dir build/dev --parallel 4 --label-exclude fuzz --quiet ||
        echo "Some tests fail; their scripts are used as far as they got." >&2
}

fuzz() {
    local folder=$runs/$1
    rm -rf "$folder"/{seeds,findings,tmp}
    mkdir -p "$folder"/{corpus,seeds,scenarios,findings,tmp}
    export TILEREALM_FUZZ=$1 TMPDIR=$folder/tmp
    TILEREALM_SEEDS=$folder/seeds "$program"

    # Each job is a new process, which bounds what the managers gather. Leaks are looked for when it ends.
    local verdict=ok
    nice "$program" -fork=1 -max_total_time="$seconds" -max_len=32768 -timeout=25 -ignore_timeouts=0 -ignore_ooms=0 \
        -detect_leaks=0 -dict="tests/fuzz/dictionaries/$1.dict" -artifact_prefix="$folder/findings/" \
        "$folder"/{corpus,seeds,scenarios} "tests/fuzz/corpus/$1" >"$folder/log" 2>&1 || verdict="FAULT, see $folder/log"
    [[ -z $(ls "$folder/findings" | grep -v ^slow-unit) ]] || verdict="FAULT, see $folder/findings"
    echo "$1 $(grep '^#' "$folder/log" | grep cov: | tail -n 1) $verdict"
    [[ $verdict == ok ]]
}

tools/scripts/build.sh fuzz tilerealm-fuzz resources
[[ " ${fuzzers[*]} " != *" messages "* ]] || record_scenarios

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}:suppressions=$PWD/tests/fuzz/ubsan_suppressions.txt
export seconds runs program
export -f fuzz
printf '%s\n' "${fuzzers[@]}" | xargs -P 4 -I {} bash -c 'fuzz {}'
