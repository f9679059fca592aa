#!/usr/bin/env bash
# window_soak.sh BUILD_FOLDER [MINUTES] [SAMPLES_FILE]: plays the real window on a virtual display against the
# stand-in for MINUTES (default 60) and prints the game's resident memory once a minute. Every two minutes the
# hero goes to the next of two hunting grounds and the town, where it fights by itself (in town the same tap
# meditates), and opens and closes a few windows. Then it fills the town square with a crowd and prints the frame
# times there, with nothing open, with the bag and with the skills; MINUTES 0 gives only those. The memory rises
# and falls with the places of that round of eight minutes, so at the end it compares the highest sample of the
# round from minute 10 with the highest of the last round, and fails when that last peak is 250 MB or more or
# their ratio above 1.05. BUILD_FOLDER is a release build, as ./run.sh makes it.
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
frames=$scratch/frames
"$(dirname "$0")/play.sh" "$build" --data "$scratch/data" --frame-times "$frames" <&3 >"$scratch/output" 2>&1 &
player=$!
walkers=
trap 'exit 1' INT TERM
trap '[[ -z $walkers ]] || kill "$walkers" 2>/dev/null || true
      kill -TERM "$player" 2>/dev/null || true; wait "$player" || true; rm -rf "$scratch"' EXIT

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

# The crowd of the benchmarks, as the stand-in's console pushes it: 200 walking players with weapons and plates,
# 100 monsters, 50 drops and 20 fire walls, all within eight cells of the hero in the town square.
centre_x=28
centre_y=33
reach=8
# From first_id on, in turn: the players, the monsters, the drops and the fire walls.
first_id=2000
player_count=200
monster_end=300
drop_end=350
crowd_size=370
# Clockwise from the north, and the frames of 1/60 s that a player takes for such a step.
step_x=(0 1 1 1 0 -1 -1 -1)
step_y=(-1 -1 0 1 1 1 0 -1)
step_frames=(7 17 15 17 7 17 15 17)

# \xNN for each byte of a little-endian 32-bit number, and for N zeros, as the console reads bytes.
le32() {
    printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255))
}
zeros() {
    local i
    for ((i = 0; i < $1; i++)); do printf '\\x00'; done
}
# What an actor that comes into view is: its kind, no status, 100 of 100 health and 400 ms a step.
actor_head() {
    le32 "$1"
    zeros 24
    le32 100
    le32 100
    zeros 8
    le32 400
    zeros 4
}

crowd_x=()
crowd_y=()
pick_cell() {
    cell_x=$((centre_x - reach + RANDOM % (2 * reach + 1)))
    cell_y=$((centre_y - reach + RANDOM % (2 * reach + 1)))
}

fill_crowd() {
    local i id look sex guild head
    RANDOM=1
    for ((i = 0; i < crowd_size; i++)); do
        id=$((first_id + i))
        pick_cell
        crowd_x[i]=$cell_x
        crowd_y[i]=$cell_y
        if ((i < player_count)); then
            look=$((1 + i % 6))
            sex=$((i / 6 % 2))
            guild='0,'
            ((i % 3)) || guild='1,Dawnguard'
            head=$(actor_head $((sex * 100 | look << 8 | look << 24)))
            echo "list 10 $id $cell_x $cell_y 4 0 $head Wanderer$i\\$guild/255"
        elif ((i < monster_end)); then
            echo "list 10 $id $cell_x $cell_y 4 0 $(actor_head $((80 | (1 + i % 10) << 16))) Marauder/255"
        elif ((i < drop_end)); then
            echo "send 610 $id $cell_x $cell_y 64 0 Healing Potion/0/0/0"
        else
            echo "send 804 $id 5 $cell_x $cell_y 0"
        fi
    done >&3
}

# Runs until killed: each player whose step has ended is sent the next, to a cell within reach.
walk_crowd() {
    local i d x y frame start=${EPOCHREALTIME/./}
    local due=()
    while :; do
        frame=$(((${EPOCHREALTIME/./} - start) * 60 / 1000000))
        for ((i = 0; i < player_count; i++)); do
            ((${due[i]:-0} <= frame)) || continue
            while :; do
                d=$((RANDOM % 8))
                x=$((crowd_x[i] + step_x[d]))
                y=$((crowd_y[i] + step_y[d]))
                ((x >= centre_x - reach && x <= centre_x + reach)) || continue
                ((y >= centre_y - reach && y <= centre_y + reach)) && break
            done
            crowd_x[i]=$x
            crowd_y[i]=$y
            due[i]=$((frame + step_frames[d]))
            echo "send 11 $((first_id + i)) $x $y $d 0"
        done >&3
        sleep 0.05
    done
}

# The value at SHARE (from 0 to 1) of the sorted numbers in column COLUMN of what comes in.
share_of() {
    cut -d ' ' -f "$1" | sort -g | awk -v share="$2" '{ v[NR] = $1 } END { if (NR) print v[int(share * (NR - 1)) + 1] }'
}

# The frames that end within the next SECONDS: the median and 95th percentile of their update, drawing and
# presenting together, the share above 1/60 s, and the median of each part and of the processor time of all the
# game's threads, in milliseconds.
frame_times() {
    local what=$1 seconds=$2 first load taken
    first=$(wc -l <"$frames")
    load=$(cut -d ' ' -f 1 /proc/loadavg)
    sleep "$seconds"
    taken=$(tail -n "+$((first + 1))" "$frames" | awk 'NF == 4 { print $1 + $2 + $3, $1, $2, $3, $4 }')
    [[ -n $taken ]] || fail "no frames $what"
    printf 'frames %s: %d, median %.1f ms, 95th percentile %.1f ms, %s%% over 1/60 s; ' "$what" \
        "$(wc -l <<<"$taken")" "$(share_of 1 0.5 <<<"$taken")" "$(share_of 1 0.95 <<<"$taken")" \
        "$(awk '{ late += $1 > 1000 / 60 } END { printf "%.1f", 100 * late / NR }' <<<"$taken")"
    printf 'medians: update %.1f, drawing %.1f, presenting %.1f ms, processor %.1f ms; load average %s to %s\n' \
        "$(share_of 2 0.5 <<<"$taken")" "$(share_of 3 0.5 <<<"$taken")" "$(share_of 4 0.5 <<<"$taken")" \
        "$(share_of 5 0.5 <<<"$taken")" "$load" "$(cut -d ' ' -f 1 /proc/loadavg)"
}

# In the town, with the crowd about the hero: nothing open, then the bag, then the skills.
time_frames() {
    echo "goto C001 $centre_x $centre_y" >&3
    sleep 5
    fill_crowd
    walk_crowd &
    walkers=$!
    sleep 10
    frame_times "in the crowd" 20
    click 78 78
    sleep 1
    click 358 590
    sleep 5
    frame_times "in the crowd with the bag" 20
    click 1086 41
    sleep 1
    click 78 78
    sleep 1
    click 442 590
    sleep 5
    frame_times "in the crowd with the skills" 20
    click 1086 41
    kill "$walkers"
    wait "$walkers" 2>/dev/null || true
    walkers=
}

await "the first picture" has_drawn
await "the world" has_entered
sleep 3

maps=("C002 54 30" "C001 28 33" "C003 13 23" "C001 28 33")
start=$SECONDS
minute=0
resident=("$(resident_mb)")
echo "minute resident_mb" | tee "$samples"
echo "0 ${resident[0]}" | tee -a "$samples"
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

# Last, as the crowd's pictures would weigh on the memory that follows.
time_frames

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
    echo "resident at minute $minutes: ${resident[minutes]} MB"
fi
