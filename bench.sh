#!/usr/bin/env bash
# Measures the figures of docs/performance.md on a release build, and fails when one misses its target.
#   ./bench.sh [BENCHMARK...]      for example: ./bench.sh crowd_growth window_open
set -euo pipefail
cd "$(dirname "$0")"

tools/scripts/build.sh release tilerealm-bench resources >&2
exec build/release/bin/tilerealm-bench "$@"
