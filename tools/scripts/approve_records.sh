#!/usr/bin/env bash
# approve_records.sh [WINDOW...]: after a deliberate change of what windows show, writes the records of
# tests/app/window_records/ anew from what the windows of the window table show now (all of them, or the rows
# named), removes the records of windows that have left the table, and lists what changed. Review that diff like
# code and commit it with the change. It builds the dev preset; CTEST_PARALLEL_LEVEL sets how many windows are
# opened at once (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/scripts/build.sh dev app_tests resources
filter='^(EveryWindow\.OpensAndCanBeLeftTwice/.*|WindowRecords\..*)$'
if (($#)); then
    filter="^EveryWindow\.OpensAndCanBeLeftTwice/($(IFS='|'; echo "$*"))\$"
fi
TILEREALM_APPROVE_RECORDS=1 ctest --test-dir build/dev --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" \
    --output-on-failure --no-tests=error -R "$filter"
git status --short -- tests/app/window_records
