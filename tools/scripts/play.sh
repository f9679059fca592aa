#!/usr/bin/env bash
# play.sh BUILD_FOLDER [GAME OPTIONS...]: runs the game against the stand-in server and ends with its status.
# Standard input is the stand-in's console.
set -euo pipefail
build=$1
shift

# The stand-in leaves its address in the game's writable folder, so by default that is not the player's own.
data=$build/client-data
options=()
while (($#)); do
    case $1 in
        -h | --help | --version) exec "$build/bin/tilerealm" "$1" ;;
        --data=*) data=${1#*=} ;;
        --data) shift && data=${1:?--data needs a folder} ;;
        *) options+=("$1") ;;
    esac
    shift
done

rm -f "$data/res_server"
"$build/bin/tilerealm-standin" --resources "$build/resources" --served "$build/served" --client-data "$data" <&0 &
standin=$!
trap 'kill "$standin" 2>/dev/null || true; rm -f "$data/res_server"' EXIT
until [[ -s $data/res_server ]]; do
    kill -0 "$standin" 2>/dev/null || exit 1
    sleep 0.05
done

"$build/bin/tilerealm" --data "$data" "${options[@]}" &
game=$!
trap 'kill "$game" 2>/dev/null || true; wait "$game"; exit $?' INT TERM
wait "$game"
