#!/usr/bin/env bash
# window_soak.sh BUILD_FOLDER [MINUTES] [SAMPLES_FILE]: plays the real window on a virtual display against the
# stand-in for MINUTES (default 60) and prints the game's resident memory once a minute. Every two minutes the
# hero goes to the next of two hunting grounds and the town, where it fights by itself (in town the same tap
# meditates), and opens and closes a few windows. The memory rises and falls with the places of that round of
# eight minutes, so at the end it compares the highest sample of the round from minute 10 with the highest of the
# last round, and fails when that last peak is 250 MB or more or their ratio above 1.05. BUILD_FOLDER is a release
# build, as ./run.sh makes it.
set -euo pipefail
build=$(realpath "$1")
minutes=${2:-60}
samples=${3:-/dev/null}
if [[ ${4:-} != --on-display ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$0" "$build" "$minutes" "$samples" \
        --on-display
fi

scratch=$(mktemp -d)
mkfifo "$scratch/console"
exec 3<>"$scratch/console"
"$(dirname "$0")/play.sh" "$build" --data "$scratch/data" <&3 >"$scratch/output" 2>&1 &
player=$!
trap 'exit 1' INT TERM
trap 'kill -TERM "$player" 2>/dev/null || true; wait "$player" || true; rm -rf "$scratch"' EXIT

# Keeps the stand-in's output and the game's log beside the samples.
fail() {
    echo "window soak: $1" >&2
    if [[ $samples != /dev/null ]]; then
        cp "$scratch/output" "$samples.output" 2>/dev/null || true
        cp "$scratch/data/logs/client.log" "$samples.client.log" 2>/dev/null || true
    fi
    exit 1
}

await() {
    local what=$1 deadline=$((SECONDS + 90))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.2
    done
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 0.5
}

place() {
    echo where >&3
    sleep 0.3
    grep '^At ' "$scratch/output" | tail -n 1 || true
}

has_drawn() {
    window=$(xdotool search --onlyvisible --name '^Tilerealm$') || return 1
    game=$(xdotool getwindowpid "$window") || return 1
}

has_entered() {
    local y
    for y in 526 584; do
        [[ -z $(place) ]] || return 0
        click 568 "$y"
    done
    return 1
}

resident_mb() {
    awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status"
}

# Where the main screen of 1136 x 640 has them: the button that fights by itself; the menu behind the portrait
# with the character, the bag and the skills; and the close button of those windows.

# A change of map stops the fighting but may leave the button lit, which a tap would then put out.
fight() {
    local red
    red=$(xwd -silent -id "$window" | convert xwd:- -crop 1x1+1030+96 -format '%[fx:int(255*r)] %[fx:int(255*g)]' info:)
    read -r r g <<<"$red"
    ((r > 150 && g < 100)) && click 1042 106
    click 1042 106
}
open_windows() {
    local x
    for x in 274 358 442; do
        click 78 78
        sleep 1
        click "$x" 590
        sleep 2
        click 1086 41
        sleep 1
    done
}

await "the first picture" has_drawn
await "the world" has_entered
sleep 3

maps=("C002 54 30" "C001 28 33" "C003 13 23" "C001 28 33")
start=$SECONDS
minute=0
resident=()
echo "minute resident_mb" | tee "$samples"
echo "0 $(resident_mb)" | tee -a "$samples"
while ((minute < minutes)); do
    if ((minute % 2 == 0)); then
        echo "goto ${maps[minute / 2 % ${#maps[@]}]}" >&3
        sleep 5
        fight
        open_windows
    fi
    ((minute += 1))
    sleep $((start + minute * 60 - SECONDS > 0 ? start + minute * 60 - SECONDS : 0))
    kill -0 "$game" 2>/dev/null || fail "the program ended at minute $minute"
    now=$(resident_mb)
    echo "$minute $now" | tee -a "$samples"
    resident[minute]=$now
done

# The highest sample of the round of places that begins at minute FIRST.
round_peak() {
    local m peak=0
    for ((m = $1; m < $1 + round && m <= minutes; m++)); do
        peak=$(awk -v a="$peak" -v b="${resident[m]}" 'BEGIN { print (b > a ? b : a) }')
    done
    echo "$peak"
}

round=$((${#maps[@]} * 2))
if ((minutes >= 10 + 2 * round)); then
    early=$(round_peak 10)
    late=$(round_peak $((minutes - round + 1)))
    ratio=$(awk -v a="$early" -v b="$late" 'BEGIN { printf "%.3f", b / a }')
    echo "highest in minutes 10 to $((10 + round - 1)): $early MB; in the last $round minutes: $late MB; ratio $ratio"
    awk -v b="$late" -v r="$ratio" 'BEGIN { exit !(b < 250 && r <= 1.05) }' || fail "memory grew too much"
else
    echo "resident at minute $minutes: $(resident_mb) MB"
fi
