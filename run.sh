#!/usr/bin/env bash
# Builds the game, starts the stand-in server and opens the window. Closing the window ends both.
#   ./run.sh [GAME OPTIONS...]      for example: ./run.sh --window 1704x960
set -euo pipefail
root=$(dirname "$0")

"$root/tools/scripts/build.sh" release tilerealm tilerealm-standin resources
exec "$root/tools/scripts/play.sh" "$root/build/release" "$@"
