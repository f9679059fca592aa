#!/usr/bin/env bash
# Builds the fuzzers and runs each for a time, four at once. docs/testing.md has more.
#   ./fuzz.sh [SECONDS [FUZZER...]]      by default all of them, for ten minutes
#   TILEREALM_FUZZ_JOBS=N               runs N at once instead
#   ./fuzz.sh reach [FUZZER]            what share of each folder of src/ its corpus reaches (messages)
set -euo pipefail
cd "$(dirname "$0")"

if [[ ${1:-} == reach ]]; then
    name=${2:-messages}
    folder=build/fuzz/runs/$name
    TILEREALM_FUZZ=$name TMPDIR=$folder/tmp build/fuzz/bin/tilerealm-fuzz -runs=0 -print_coverage=1 \
        "$folder"/{corpus,seeds,scenarios} "tests/fuzz/corpus/$name" 2>&1 |
        awk 'match($0, /\/src\/[a-z_\/]+\//) && /COVERED_FUNC/ {
                 split($5, edges, "/"); folder = substr($0, RSTART + 1, RLENGTH - 2)
                 reached[folder] += edges[1]; all[folder] += edges[2] }
             END { for (folder in all) printf "%-28s %5.1f%% of %d edges\n", folder, 100 * reached[folder] / all[folder], all[folder] }' |
        sort
    exit
fi

seconds=${1:-600}
round_seconds=300
fuzzers=("${@:2}")
((${#fuzzers[@]})) || fuzzers=(messages files markup patches frames)
runs=$PWD/build/fuzz/runs
program=$PWD/build/fuzz/bin/tilerealm-fuzz

# What the scenarios send and tap opens every window with believable data.
record_scenarios() {
    tools/scripts/build.sh dev
    mkdir -p "$runs/messages/scenarios"
    TILEREALM_RECORD=$runs/messages/scenarios ctest --test-dir build/dev --parallel 4 --quiet \
        --label-regex 'world|hud|items|social|guild|shop|activity' ||
        echo "Some tests fail; their scripts are used as far as they got." >&2
}

fuzz() {
    local folder=$runs/$1
    rm -rf "$folder"/{seeds,log,tmp}
    mkdir -p "$folder"/{corpus,seeds,scenarios,findings,tmp}
    export TILEREALM_FUZZ=$1 TMPDIR=$folder/tmp
    TILEREALM_SEEDS=$folder/seeds "$program"

    # How often a line ran tells more of the frames in between than of the script.
    local counters=1
    [[ $1 != messages ]] || counters=0

    # A new process for each round bounds what the managers gather. Leaks are looked for when it ends.
    local left
    for ((left = seconds; left > 0; left -= round_seconds)); do
        nice "$program" -max_total_time=$((left < round_seconds ? left : round_seconds)) -max_len=32768 -timeout=25 \
            -detect_leaks=0 -entropic=0 -use_counters=$counters \
            -dict="tests/fuzz/dictionaries/$1.dict" -artifact_prefix="$folder/findings/" \
            "$folder"/{corpus,seeds,scenarios} "tests/fuzz/corpus/$1" >>"$folder/log" 2>&1 ||
            { echo "$1: FAULT, see $folder/log"; return 1; }
    done
    awk -v name="$1" '$2 == "DONE" { runs += substr($1, 2); edges = $4 }
                      END { print name ": ok, " runs " inputs, " edges " edges" }' "$folder/log"
}

tools/scripts/build.sh fuzz tilerealm-fuzz resources
[[ " ${fuzzers[*]} " != *" messages "* ]] || record_scenarios

export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}:suppressions=$PWD/tests/fuzz/ubsan_suppressions.txt
export seconds round_seconds runs program
export -f fuzz
printf '%s\n' "${fuzzers[@]}" | xargs -P "${TILEREALM_FUZZ_JOBS:-4}" -I {} bash -c 'fuzz {}'
