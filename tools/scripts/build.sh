#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs the packages that are missing, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/../.."

install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -hvE '^(#|$)' "$@")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

preset=$1
shift

lists=(packages.txt)
[[ $preset != fuzz ]] || lists+=(tests/fuzz/packages.txt)
[[ $preset != tidy ]] || lists+=(tools/scripts/tidy_packages.txt)
if command -v dpkg-query >/dev/null; then
    install_missing_packages "${lists[@]}"
else
    echo "This is not Debian: install the counterparts of ${lists[*]} yourself." >&2
fi

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build "build/$preset" --target "${@:-all}"
